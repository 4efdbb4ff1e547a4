#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "QtTestApplication.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtToneGenerator.h"
#include "platform/qt/SystemClock.h"
#include "platform/qt/SystemRandom.h"

namespace quorvane {
namespace {

TEST(PlatformQtClock, TellsTodayAndTheTime) {
    SystemClock clock;
    const QString before = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    const QString today = QString::fromStdString(clock.todayText());
    const QString after = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d\\d\\d$")).match(today).hasMatch())
        << today.toStdString();
    EXPECT_TRUE(today == before || today == after);
    EXPECT_NEAR(static_cast<double>(clock.millisecondsSinceEpoch()),
                static_cast<double>(QDateTime::currentMSecsSinceEpoch()), 1000.0);
}

TEST(PlatformQtClock, WaitBlocksForAtLeastTheTimeGiven) {
    SystemClock clock;
    QElapsedTimer t;
    t.start();
    clock.wait(30);
    EXPECT_GE(t.elapsed(), 30);
    clock.wait(0);
    clock.wait(-5);
}

TEST(PlatformQtRandom, GivesReproducibleUniformValuesBelowOne) {
    SystemRandom a(12345);
    SystemRandom b(12345);
    SystemRandom c(54321);
    double sum = 0.0;
    int equalToC = 0;
    int low = 0;
    for (int i = 0; i < 20000; ++i) {
        const double v = a.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        ASSERT_EQ(v, b.next());
        equalToC += (v == c.next());
        sum += v;
        low += (v < 0.1);
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_NEAR(low / 20000.0, 0.1, 0.01);
    EXPECT_LT(equalToC, 5);

    a.reseed(7);
    SystemRandom d(7);
    EXPECT_EQ(a.next(), d.next());
    SystemRandom fromClock;
    const double v = fromClock.next();
    EXPECT_TRUE(v >= 0.0 && v < 1.0);
}

// Reads sample i of channel ch from interleaved samples.
template <typename T>
T sampleAt(const QByteArray& data, int channels, int i, int ch) {
    T v;
    std::memcpy(&v, data.constData() + (static_cast<qsizetype>(i) * channels + ch) * sizeof(T), sizeof(T));
    return v;
}

TEST(PlatformQtTone, SineSamplesHaveTheFrequencyLengthAndLevel) {
    using Format = QtToneGenerator::SampleFormat;
    const QByteArray mono = QtToneGenerator::sineSamples(Format{44100, 1, Format::Kind::Int16}, 440, 100);
    ASSERT_EQ(mono.size(), 4410 * 2);
    int crossings = 0;
    int peak = 0;
    for (int i = 1; i < 4410; ++i) {
        const int prev = sampleAt<std::int16_t>(mono, 1, i - 1, 0);
        const int cur = sampleAt<std::int16_t>(mono, 1, i, 0);
        crossings += (prev < 0) != (cur < 0);
        peak = std::max(peak, std::abs(cur));
    }
    EXPECT_NEAR(crossings, 88, 2) << "440 Hz for 0.1 s crosses zero about 88 times";
    EXPECT_NEAR(peak, 0.3 * 32767, 50);
    EXPECT_LT(std::abs(sampleAt<std::int16_t>(mono, 1, 0, 0)), 50) << "fades in";
    EXPECT_LT(std::abs(sampleAt<std::int16_t>(mono, 1, 4409, 0)), 50) << "fades out";

    const QByteArray stereo = QtToneGenerator::sineSamples(Format{48000, 2, Format::Kind::Float}, 261, 70);
    ASSERT_EQ(stereo.size(), 3360 * 2 * 4);
    for (int i = 0; i < 3360; i += 97) {
        EXPECT_EQ(sampleAt<float>(stereo, 2, i, 0), sampleAt<float>(stereo, 2, i, 1));
    }
    const QByteArray bytes = QtToneGenerator::sineSamples(Format{8000, 1, Format::Kind::UInt8}, 130, 160);
    ASSERT_EQ(bytes.size(), 1280);
    EXPECT_NEAR(static_cast<unsigned char>(bytes[0]), 128, 1) << "unsigned samples centre on 128";
    EXPECT_TRUE(QtToneGenerator::sineSamples(Format{44100, 1, Format::Kind::Int16}, 440, 0).isEmpty());
}

TEST(PlatformQtTone, ReturnsWhenTheToneHasLasted) {
    testing::qtTestApplication();
    QtToneGenerator tone;
    QElapsedTimer t;
    t.start();
    tone.playTone(261, 40);
    EXPECT_GE(t.elapsed(), 40);
    tone.playTone(261, 0);
    tone.playTone(0, 10);
    tone.playTone(261, -3);
}

TEST(PlatformQtClipboard, KeepsTextRoundTrip) {
    testing::qtTestApplication();
    QtClipboard clipboard;
    clipboard.setText("Y=X^2,Y=\\*X");
    EXPECT_EQ(clipboard.text(), "Y=X^2,Y=\\*X");
    clipboard.setText("\xCF\x80");
    EXPECT_EQ(clipboard.text(), "\xCF\x80");
}

}  // namespace
}  // namespace quorvane
