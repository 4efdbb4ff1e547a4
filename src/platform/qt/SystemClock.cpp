/*
 * Reads the machine's time in milliseconds since the epoch, formats today's local date as month,
 * day and four-digit year with dashes, and sleeps the calling thread.
 */
#include "platform/qt/SystemClock.h"

#include <QDate>
#include <QDateTime>
#include <QThread>

namespace quorvane {

std::int64_t SystemClock::millisecondsSinceEpoch() const {
    return QDateTime::currentMSecsSinceEpoch();
}

std::string SystemClock::todayText() const {
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

void SystemClock::wait(int milliseconds) {
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace quorvane
