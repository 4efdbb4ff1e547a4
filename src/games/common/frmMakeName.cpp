/*
 * Builds the players' name dialog as a fixed-size modal form, with its prompt, box and buttons
 * laid out from the Courier font's metrics. The form is then placed under an anchor point and kept
 * within the screen's available area. ask gives the box focus and runs the form. AskNameInForm
 * derives the anchor and the twips per pixel from the game screen.
 */
#include "games/common/frmMakeName.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "games/common/RecordsOffer.h"
#include "platform/qt/FontMapping.h"

namespace quorvane {

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
// This is the distance from the anchor's y down to the form's bottom edge, in twips; place
// converts it to pixels.
constexpr int kBelowScreenTwips = 600;

// A name made only of spaces counts as blank, so OK stays disabled for it.
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

frmMakeName::frmMakeName(const std::string& caption, QPoint anchor, int twipsPerPixelY, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmMakeName"));
    setWindowTitle(QString::fromStdString(caption));
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const QFont courier = toQFont(FontSpec{"Courier", 12, true, false});
    setFont(courier);
    const QFontMetrics metrics(courier);

    lblPrompt_ = new QLabel(QString::fromLatin1(kNamePrompt), this);
    lblPrompt_->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt_->setWordWrap(true);
    txtEnterName_ = new QLineEdit(this);
    txtEnterName_->setObjectName(QStringLiteral("txtEnterName"));
    txtEnterName_->setMaxLength(kNameLength);
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    btnOK_->setEnabled(false);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));

    // The box takes 30 digits of its font and 10 pixels more; the prompt wraps to its width.
    const int boxWidth = metrics.horizontalAdvance(QString(kNameLength, u'0')) + 10;
    const int width = boxWidth + 2 * kMargin;
    lblPrompt_->setFixedWidth(boxWidth);
    // The prompt's wrapped height at the box width decides where the box goes, so a longer prompt
    // pushes the box and the buttons down.
    const int promptHeight = lblPrompt_->heightForWidth(boxWidth);
    lblPrompt_->setGeometry(kMargin, kMargin, boxWidth, promptHeight);
    const int boxTop = kMargin + promptHeight + 8;
    const int boxHeight = metrics.height() + 10;
    txtEnterName_->setGeometry(kMargin, boxTop, boxWidth, boxHeight);
    const int buttonTop = boxTop + boxHeight + 12;
    // The two buttons sit 8 pixels to either side of the form's centre.
    btnOK_->setGeometry(width / 2 - kButtonWidth - 8, buttonTop, kButtonWidth, kButtonHeight);
    btnCancel_->setGeometry(width / 2 + 8, buttonTop, kButtonWidth, kButtonHeight);
    setFixedSize(width, buttonTop + kButtonHeight + kMargin);

    connect(txtEnterName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnOK_->setEnabled(!isBlank(text)); });
    // The check keeps accept from running unless a non-blank name is in the box.
    connect(btnOK_, &QPushButton::clicked, this, [this] {
        if (btnOK_->isEnabled()) accept();
    });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    place(anchor, twipsPerPixelY);
}

void frmMakeName::place(QPoint anchor, int twipsPerPixelY) {
    // For example, at 15 twips per pixel, 600 twips is 40 pixels; max keeps a zero or negative
    // ratio from dividing.
    const int below = kBelowScreenTwips / std::max(1, twipsPerPixelY);
    QPoint topLeft(anchor.x() - width() / 2, anchor.y() - height() + below);
    // Whole on the display, whatever the screen's place.
    if (QScreen* screen = QGuiApplication::screenAt(anchor) ? QGuiApplication::screenAt(anchor)
                                                            : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // max keeps the clamp's upper bound from falling below its lower one when the form is
        // wider than the area; the form then sits at the area's left edge.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(topLeft);
}

std::optional<std::string> frmMakeName::ask() {
    txtEnterName_->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return txtEnterName_->text().left(kNameLength).toStdString();
}

std::optional<std::string> AskNameInForm(QWidget& screen, const std::string& title) {
    // The anchor is the middle of the screen's bottom edge, in global coordinates.
    const QPoint anchor = screen.mapToGlobal(QPoint(screen.width() / 2, screen.height()));
    QScreen* display = screen.screen();
    const double dpi = display ? display->logicalDotsPerInchY() : 96.0;
    // An inch is 1440 twips, so 96 dpi rounds to 15 twips per pixel and 120 dpi to 12; a missing
    // screen or a dpi that is not positive falls back to 96.
    const int twipsPerPixel = std::max(1, static_cast<int>(1440.0 / (dpi > 0 ? dpi : 96.0) + 0.5));
    frmMakeName form(title, anchor, twipsPerPixel, screen.window());
    return form.ask();
}

}  // namespace quorvane
