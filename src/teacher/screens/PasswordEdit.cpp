/*
 * Makes a QLineEdit that only ever displays X's. A proxy style sets the password character, and
 * showCount rewrites the text as that many X's with the cursor at the end. Any edit made directly
 * in the box is undone by showCount(shown_), so the count always comes from the caller.
 */
#include "teacher/screens/PasswordEdit.h"

#include <QMouseEvent>
#include <QProxyStyle>

#include "teacher/PasswordBox.h"

namespace quorvane {

namespace {

// The masked character of a password box.
class XMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) return 'X';
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

PasswordEdit::PasswordEdit(QWidget* parent) : QLineEdit(parent) {
    auto* style = new XMaskStyle;
    // The style is a child of the box and is deleted with it.
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
    setMaxLength(static_cast<int>(PasswordBox::kMaxLength));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Whatever reaches the box other than through the model is taken back.
    connect(this, &QLineEdit::textEdited, this, [this] { showCount(shown_); });
}

void PasswordEdit::showCount(int count) {
    shown_ = count;
    const QString masked(count, QLatin1Char('X'));
    // The text is set only when it differs, so an unchanged count does not replace it.
    if (text() != masked) setText(masked);
    setCursorPosition(count);
}

void PasswordEdit::mousePressEvent(QMouseEvent* event) {
    // The middle button would paste the selection.
    if (event->button() == Qt::MiddleButton) return;
    QLineEdit::mousePressEvent(event);
}

void PasswordEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The release is also swallowed, to match the swallowed press.
    if (event->button() == Qt::MiddleButton) return;
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace quorvane
