#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "platform/PlotSurface.h"

namespace quorvane {

// The free font family that stands in for a font name the program asks for: Arial becomes
// Liberation Sans, Courier and Courier New become Liberation Mono, a Liberation or DejaVu family is
// kept, and every other name (MS Sans Serif, Symbol, ...) becomes DejaVu Sans. Callers draw pi as
// the Unicode letter, which DejaVu Sans has.
QString freeFontFamily(const std::string& name);

// The Qt font for a surface font: the mapped family, the point size, bold and underline. Text is
// drawn without anti-aliasing so that printing it again, or in the background colour, gives the
// same pixels.
QFont toQFont(const FontSpec& wanted);

}  // namespace quorvane
