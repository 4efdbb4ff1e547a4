/*
 * Paints the title picture either stretched over the whole widget or at the fixed title-art size;
 * changing the stretch setting repaints only when the value really changes.
 */
#include "shell/TitlePicture.h"

#include <QPainter>

namespace quorvane {

TitlePicture::TitlePicture(const QString& name, TitleArt art, QWidget* parent)
    : QWidget(parent), name_(name), art_(art) {
    setObjectName(QStringLiteral("picTitle"));
    setProperty("tag", QStringLiteral("CheckTwips"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TitlePicture::setStretch(bool on) {
    if (stretch_ == on) return;
    stretch_ = on;
    update();
}

void TitlePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Unstretched, the picture sits at the origin at titleArtSize(), so a larger widget is left
    // unpainted outside it.
    const QRectF target = stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(titleArtSize()));
    paintTitleArt(painter, target, name_, art_);
}

}  // namespace quorvane
