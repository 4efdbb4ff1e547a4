/*
 * Shows a title picture on white above a centred, bold, plain-text hint label, and lays both out
 * again on every resize. On the first show, tagged pictures are fitted to the display once, then
 * the layout runs again.
 */
#include "shell/PictureScreen.h"

#include <QLabel>

#include "shell/ScreenGeometry.h"
#include "shell/ScreenPlacement.h"
#include "shell/TitlePicture.h"

namespace quorvane {

namespace {
constexpr int kHintHeight = 44;
constexpr int kExtraHeight = 70;  // room for the hint line below the picture
}  // namespace

PictureScreen::PictureScreen(const SessionSettings& settings, const QString& pictureName, TitleArt art,
                             const QString& hintName, const QString& hintText, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    picture_ = new TitlePicture(pictureName, art, this);
    hint_ = new QLabel(this);
    hint_->setObjectName(hintName);
    hint_->setTextFormat(Qt::PlainText);
    hint_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(12);
    font.setBold(true);
    hint_->setFont(font);
    hint_->setText(hintText);

    // Starting at the size hint gives the picture its natural width, with the hint strip below it.
    resize(sizeHint());
}

// With the 600 x 360 title art this is 600 x 430.
QSize PictureScreen::sizeHint() const {
    const QSize art = titleArtSize();
    return {art.width(), art.height() + kExtraHeight};
}

void PictureScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // fitted_ limits FitPictures to the first show. layOut follows it because fitting can change a
    // child's stretch setting and its position.
    if (!fitted_) {
        fitted_ = true;
        FitPictures(this, settings_);
        layOut();
    }
}

void PictureScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void PictureScreen::layOut() {
    const int w = width(), h = height();
    hint_->setGeometry(0, h - kHintHeight, w, kHintHeight);
    if (picture_->stretch()) {
        picture_->setGeometry(0, 0, w, h - kHintHeight);
    } else {
        const QSize natural = picture_->sizeHint();
        // For example, an 800 x 500 screen and a 600 x 360 picture give left 100 and top (500 -
        // 360 - 26) / 2 = 57.
        const ScreenPoint p = fittedPicturePosition(w, h, natural.width(), natural.height());
        picture_->setGeometry(p.left, p.top, natural.width(), natural.height());
    }
}

}  // namespace quorvane
