/*
 * Base class for the password screens. Its constructor creates a WidgetTreeFilter with the page as
 * both arguments. eventFilter sends characters, and Backspace as 8, to typed and stops those keys,
 * so a PasswordEdit never receives them. Enter clicks the default button when it is visible and
 * enabled. Tab, Backtab and Escape are passed on.
 */
#include "teacher/screens/PasswordPage.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/WidgetTreeFilter.h"
#include "teacher/PasswordBox.h"
#include "teacher/screens/PasswordEdit.h"

namespace quorvane {

PasswordPage::PasswordPage(TeacherFrame& frame, const char* objectName) : TeacherPage(frame, objectName) {
    new WidgetTreeFilter(*this, *this);
}

PasswordEdit* PasswordPage::passwordBox(const char* objectName) {
    auto* box = new PasswordEdit(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setFont(font(11));
    // Wide enough for 25 X's and 10 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(
                           QString(static_cast<int>(PasswordBox::kMaxLength), QLatin1Char('X'))) +
                       10 + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4);
    return box;
}

bool PasswordPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return TeacherPage::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is stopped even when there is no usable default button.
            if (QPushButton* b = defaultButton(); b && b->isVisible() && b->isEnabled()) b->click();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return false;
        case Qt::Key_Backspace:
            // Backspace reaches the model as code 8.
            typed(8);
            return true;
        default:
            break;
    }
    const QString text = key->text();
    if (!text.isEmpty()) {
        // Only the first UTF-16 unit of the key's text is passed on.
        typed(static_cast<int>(text.at(0).unicode()));
        return true;
    }
    // Keys that type nothing do not move about in a password box.
    return qobject_cast<PasswordEdit*>(watched) != nullptr;
}

}  // namespace quorvane
