#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace quorvane {

// Which graphs a title picture shows under its name.
enum class TitleArt { Suite, Grapher, Practice, Zoglets, Tracker };

// The size the title pictures are drawn for; stretched pictures are scaled from it.
QSize titleArtSize();

// The colours of graph slots 1..5 (slots 6..10 repeat them), as the Grapher draws them.
QColor slotColour(int slot);

// The program's window icon: a parabola over a pair of axes.
QIcon titleIcon();

// Paints a title picture: a small coordinate grid with a few graphs in the slot colours, and the
// name in large type over it. The picture is scaled to fit the target, keeping its proportions.
void paintTitleArt(QPainter& painter, const QRectF& target, const QString& name, TitleArt art);

}  // namespace quorvane
