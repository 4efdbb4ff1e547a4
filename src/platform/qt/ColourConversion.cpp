/*
 * Each conversion splits a colour into red, green and blue and rebuilds it in the other form, so
 * no alpha or top byte carries over.
 */
#include "platform/qt/ColourConversion.h"

namespace quorvane {

QColor toQColor(Colour colour) {
    return QColor(colourRed(colour), colourGreen(colour), colourBlue(colour));
}

QRgb toQRgb(Colour colour) {
    return qRgb(colourRed(colour), colourGreen(colour), colourBlue(colour));
}

Colour fromQColor(const QColor& colour) {
    return makeColour(colour.red(), colour.green(), colour.blue());
}

Colour fromQRgb(QRgb rgb) {
    return makeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace quorvane
