/*
 * Chooses a free family by comparing the trimmed, lower-cased name, then builds the QFont from it.
 */
#include "platform/qt/FontMapping.h"

namespace quorvane {

QString freeFontFamily(const std::string& name) {
    const QString n = QString::fromStdString(name).trimmed();
    const QString lower = n.toLower();
    if (lower == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
    if (lower == QLatin1String("courier") || lower == QLatin1String("courier new")) {
        return QStringLiteral("Liberation Mono");
    }
    // The trimmed name keeps its case: "  DejaVu Serif " gives "DejaVu Serif".
    if (lower.startsWith(QLatin1String("liberation ")) || lower.startsWith(QLatin1String("dejavu ")))
        return n;
    return QStringLiteral("DejaVu Sans");
}

QFont toQFont(const FontSpec& wanted) {
    QFont font(freeFontFamily(wanted.name));
    // A size of zero or less falls back to 10 points.
    font.setPointSize(wanted.pointSize > 0 ? wanted.pointSize : 10);
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace quorvane
