/*
 * Builds and runs the modal Set Bounds dialog: four boxes for the lower and upper X and Y bounds,
 * a hidden "no" beside each, a message line, and OK and Cancel. Texts arrive in entry form, pass
 * through SetBoundsDialogText, and are shown with pi as its sign. On OK they go back through
 * fromDisplay, CheckSetBounds and SetBoundsEntryText. Typed keys reach eventFilter, which asks
 * FilterSetBoundsKey whether to drop, refuse or insert them, while textEdited cleans text from
 * other edits such as pasting. ask builds the dialog, places it beside the Grapher window, runs it
 * and returns chosenBounds().
 */
#include "grapher/SetBoundsDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "grapher/SetBoundsInput.h"
#include "platform/qt/FontMapping.h"

namespace quorvane {

namespace {

constexpr char16_t PiSign = u'\u03c0';

// The boxes show pi as its sign; the dialog's texts write it as "p".
QString toDisplay(const std::string& dialogText) {
    QString s;
    for (char c : dialogText)
        s += c == 'p' ? QChar(PiSign) : QChar::fromLatin1(c);
    return s;
}

// QChar::toLatin1 gives 0 for a character outside Latin-1, so such a character becomes a NUL byte
// here.
std::string fromDisplay(const QString& shown) {
    std::string s;
    for (QChar c : shown)
        s += c == QChar(PiSign) ? 'p' : c.toLatin1();
    return s;
}

}  // namespace

frmSetBounds::frmSetBounds(const std::array<std::string, 4>& entryTexts, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmSetBounds"));
    setWindowTitle(QString::fromLatin1(SetBoundsTitle));
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    // The dialog's size follows its layout and cannot be dragged larger or smaller.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* heading = new QLabel(QStringLiteral("Set Bounds:"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    grid->addWidget(heading, 0, 0, 1, 3);

    const char* captions[4] = {"Lower X:", "Upper X:", "Lower Y:", "Upper Y:"};
    QFont boxFont(freeFontFamily("Symbol"), 12, QFont::Bold);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i + 1, 0);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtBounds(%1)").arg(i));
        box->setFont(boxFont);
        // This limit applies to the shown text, where pi is a single character, just as it is a
        // single "p" in dialog form.
        box->setMaxLength(SetBoundsMaxLength);
        box->setText(toDisplay(SetBoundsDialogText(entryTexts[i])));
        // Key and focus events for each box reach eventFilter before the box sees them.
        box->installEventFilter(this);
        // textEdited fires only for user edits, not for setText, so the cleaning in textEdited
        // does not call itself again.
        connect(box, &QLineEdit::textEdited, this, [this, i] { textEdited(i); });
        boxes_[i] = box;
        grid->addWidget(box, i + 1, 1);
        auto* no = new QLabel(QStringLiteral("no"), this);
        no->setObjectName(QStringLiteral("lblNo(%1)").arg(i));
        // Stays hidden until okClicked marks the bound that was refused, and is hidden again on
        // the next key in that box.
        no->hide();
        noLabels_[i] = no;
        grid->addWidget(no, i + 1, 2);
    }

    message_ = new QLabel(QString::fromLatin1(SetBoundsStartMessage), this);
    message_->setObjectName(QStringLiteral("lblBoundsMessage"));
    grid->addWidget(message_, 5, 0, 1, 3);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("btnOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("btnCancel"));
    // Cancel never becomes the default when it has the focus, so Enter always means OK.
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, 6, 0, 1, 3);
    connect(ok_, &QPushButton::clicked, this, &frmSetBounds::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    boxes_[0]->setFocus();
}

void frmSetBounds::placeRelativeTo(const QRect& grapherWindow, bool twinLayout, int twipsPerPixel) {
    // Size is settled first so that the placement and the screen clamp use the dialog's real size.
    adjustSize();
    const QSize size = frameGeometry().size();
    const SetBoundsPlace place =
        PlaceSetBounds(grapherWindow.x(), grapherWindow.y(), grapherWindow.width(), grapherWindow.height(),
                       size.width(), size.height(), twinLayout, twipsPerPixel);
    QPoint at(place.x, place.y);
    // A dialog pushed past the screen's edge would hide its OK button: keep it on the screen.
    if (QScreen* screen = QGuiApplication::screenAt(grapherWindow.center());
        screen || QGuiApplication::primaryScreen()) {
        const QRect free = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        // The upper limit is kept at or above the left edge so that std::clamp's bounds stay in
        // order when the dialog is wider than the screen. For example, a screen from 0 to 1919 and
        // a 400-pixel dialog limit x to 0..1520.
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - size.width() + 1)));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - size.height() + 1)));
    }
    move(at);
}

std::array<std::string, 4> frmSetBounds::dialogTexts() const {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i)
        texts[i] = fromDisplay(boxes_[i]->text());
    return texts;
}

int frmSetBounds::boxIndex(QObject* watched) const {
    for (int i = 0; i < 4; ++i)
        if (boxes_[i] == watched) return i;
    return -1;
}

bool frmSetBounds::eventFilter(QObject* watched, QEvent* event) {
    const int index = boxIndex(watched);
    if (index < 0) return QDialog::eventFilter(watched, event);
    // Only a box's first focus selects its whole text; later focus keeps the cursor where it
    // lands.
    if (event->type() == QEvent::FocusIn && !focusedBefore_[index]) {
        focusedBefore_[index] = true;
        // After the click that brought the focus has placed the cursor.
        QLineEdit* box = boxes_[index];
        // Deferred to the event loop so that the select-all runs after the box has handled the
        // click.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (event->type() == QEvent::KeyPress) return filterKey(index, event);
    return QDialog::eventFilter(watched, event);
}

bool frmSetBounds::filterKey(int index, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    QLineEdit* box = boxes_[index];
    // Every key clears the message and this box's "no", even a key that is passed on unfiltered.
    message_->clear();
    noLabels_[index]->hide();
    // Keys with Ctrl, Alt or Meta go to the box unchanged, so shortcuts such as copy and paste
    // keep working.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    // Only printable ASCII is filtered; Backspace, arrows and other keys with empty or control
    // text pass to the box.
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126) return false;
    const SetBoundsKey filtered = FilterSetBoundsKey(
        static_cast<char>(text[0].unicode()), CountDigits(fromDisplay(box->text())), box->hasSelectedText());
    switch (filtered.action) {
        case SetBoundsKeyAction::Drop:
            return true;
        case SetBoundsKeyAction::DigitRefused:
            message_->setText(QString::fromStdString(SetBoundsDigitLimitMessage()));
            return true;
        case SetBoundsKeyAction::Insert:
            break;
    }
    // Inserts pi as its sign; returning true stops the box from inserting "p" as well.
    if (filtered.character == 'p') {
        box->insert(QString(QChar(PiSign)));
        return true;
    }
    // False lets the box insert the accepted character itself.
    return false;
}

// Pasted text keeps only the characters a bound may have, pi shown as its sign.
void frmSetBounds::textEdited(int index) {
    // Example: "1a2" with the cursor at 3 keeps "12" and moves the cursor to 2, since the dropped
    // "a" stood before it. "p" and "P" become pi, and any other character not listed is dropped.
    QLineEdit* box = boxes_[index];
    const QString before = box->text();
    QString kept;
    int cursor = box->cursorPosition();
    for (int i = 0; i < before.size(); ++i) {
        QChar c = before[i];
        if (c == QLatin1Char('p') || c == QLatin1Char('P')) c = QChar(PiSign);
        const char16_t u = c.unicode();
        const bool allowed =
            u == PiSign || (u >= '0' && u <= '9') || (u < 128 && std::strchr("*+-./", u) && u != 0);
        if (allowed)
            kept += c;
        else if (i < box->cursorPosition())
            --cursor;
    }
    // Text and cursor are set only when something was removed or changed, so a clean edit leaves
    // the cursor alone.
    if (kept != before) {
        box->setText(kept);
        box->setCursorPosition(std::max(0, cursor));
    }
}

void frmSetBounds::okClicked() {
    const std::array<std::string, 4> texts = dialogTexts();
    const SetBoundsCheck check = CheckSetBounds(texts);
    // Every box's "no" and the message are updated, even on success, and a refused check leaves
    // the dialog open.
    for (int i = 0; i < 4; ++i)
        noLabels_[i]->setVisible(check.no[i]);
    message_->setText(QString::fromStdString(check.message));
    if (!check.accepted) return;
    SetBoundsResult result;
    for (int i = 0; i < 4; ++i)
        result.texts[i] = SetBoundsEntryText(texts[i]);
    result.values = check.values;
    result_ = result;
    accept();
}

std::optional<SetBoundsResult> frmSetBounds::ask(const std::array<std::string, 4>& entryTexts,
                                                 QWidget* grapher, bool twinLayout, int twipsPerPixel) {
    // The dialog lives on the stack, so it is gone when ask returns; only the chosen bounds come
    // back.
    frmSetBounds dialog(entryTexts, grapher);
    if (grapher) {
        const QRect frame = grapher->frameGeometry();
        // A child widget's frameGeometry is in its parent's coordinates, so it is mapped to global
        // coordinates; a top-level window's is already global.
        const QPoint topLeft =
            grapher->parentWidget() ? grapher->parentWidget()->mapToGlobal(frame.topLeft()) : frame.topLeft();
        dialog.placeRelativeTo(QRect(topLeft, frame.size()), twinLayout, twipsPerPixel);
    }
    // exec's return value is not used; the answer comes from chosenBounds().
    dialog.exec();
    return dialog.chosenBounds();
}

}  // namespace quorvane
