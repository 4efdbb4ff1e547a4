#pragma once

#include <QColor>

#include "platform/Colour.h"

namespace quorvane {

// The one place where the program's &H00BBGGRR colours meet Qt's colours. The top byte of a
// Colour is ignored; Qt colours come back opaque.
QColor toQColor(Colour colour);
QRgb toQRgb(Colour colour);
Colour fromQColor(const QColor& colour);
Colour fromQRgb(QRgb rgb);

}  // namespace quorvane
