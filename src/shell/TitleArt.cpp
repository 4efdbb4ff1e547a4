/*
 * Paints the title pictures in code. A world of x from -10 to 10 and y from -6 to 6 is mapped to
 * pixels, and a grid and axes are drawn. Then one of five sets of sample graphs is drawn, with the
 * program name on top. paintTitleArt scales this 600 x 360 picture into any rectangle, keeping its
 * proportions, and the drawings reuse the five graph colours from slotColour. titleIcon draws a
 * separate 64 x 64 icon directly in pixels.
 */
#include "shell/TitleArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <functional>

namespace quorvane {

namespace {

// The picture's world: x from -10 to 10 and y from -6 to 6, 30 pixels a unit.
constexpr double kXMin = -10, kXMax = 10, kYMin = -6, kYMax = 6, kUnit = 30;

// y is flipped so that larger y is higher: (0, 0) maps to (300, 180), and (-10, 6) maps to the
// top-left corner (0, 0).
QPointF toPixel(double x, double y) {
    return {(x - kXMin) * kUnit, (kYMax - y) * kUnit};
}

// The bounds are inclusive, so points on the edge still draw.
bool inWorld(double x, double y) {
    return x >= kXMin && x <= kXMax && y >= kYMin && y <= kYMax;
}

QPen graphPen(const QColor& colour) {
    QPen pen(colour, 2.5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A curve (x(t), y(t)) sampled finely; it is broken where it leaves the world or jumps.
void drawCurve(QPainter& p, const QColor& colour, double t0, double t1,
               const std::function<double(double)>& fx, const std::function<double(double)>& fy) {
    p.setPen(graphPen(colour));
    QPolygonF run;
    // 800 steps give 801 samples, including both ends.
    const int steps = 800;
    double lastY = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        const double x = fx(t), y = fy(t);
        // A change of more than 3 world units in y between samples counts as a jump. This keeps a
        // steep stretch near an asymptote from being joined by a near-vertical line.
        const bool jump = !run.isEmpty() && std::abs(y - lastY) > 3;
        if (!std::isfinite(x) || !std::isfinite(y) || !inWorld(x, y) || jump) {
            if (run.size() > 1) p.drawPolyline(run);
            run.clear();
            // A run of fewer than two points is dropped. An outside point is skipped, but a point
            // that only jumped begins the next run.
            if (!std::isfinite(x) || !std::isfinite(y) || !inWorld(x, y)) continue;
        }
        run << toPixel(x, y);
        lastY = y;
    }
    if (run.size() > 1) p.drawPolyline(run);
}

// Samples the whole x range with t as x. For -6 / x the step is 0.025 and sample 400 lands exactly
// on x = 0, where the non-finite y splits the two branches.
void drawFunction(QPainter& p, const QColor& colour, const std::function<double(double)>& f) {
    drawCurve(
        p, colour, kXMin, kXMax, [](double t) { return t; }, f);
}

// Sampled over one turn of t, so the last point equals the first and closes the loop.
void drawEllipse(QPainter& p, const QColor& colour, double cx, double cy, double rx, double ry) {
    drawCurve(
        p, colour, 0, 2 * M_PI, [=](double t) { return cx + rx * std::cos(t); },
        [=](double t) { return cy + ry * std::sin(t); });
}

void drawGrid(QPainter& p) {
    p.fillRect(QRectF(0, 0, (kXMax - kXMin) * kUnit, (kYMax - kYMin) * kUnit), Qt::white);
    p.setPen(QPen(QColor(222, 222, 222), 1));
    // Grid lines run every unit from edge to edge, borders included.
    for (int x = static_cast<int>(kXMin); x <= kXMax; ++x)
        p.drawLine(toPixel(x, kYMin), toPixel(x, kYMax));
    for (int y = static_cast<int>(kYMin); y <= kYMax; ++y)
        p.drawLine(toPixel(kXMin, y), toPixel(kXMax, y));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(toPixel(kXMin, 0), toPixel(kXMax, 0));
    p.drawLine(toPixel(0, kYMin), toPixel(0, kYMax));
    // Ticks skip the ends. Multiples of 5, such as x = -5 and 5, get a half-length of 6 instead of
    // 3.
    for (int x = static_cast<int>(kXMin) + 1; x < kXMax; ++x) {
        const double half = (x % 5 == 0) ? 6 : 3;
        const QPointF c = toPixel(x, 0);
        p.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
    }
    for (int y = static_cast<int>(kYMin) + 1; y < kYMax; ++y) {
        const double half = (y % 5 == 0) ? 6 : 3;
        const QPointF c = toPixel(0, y);
        p.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    }
}

void drawSuiteGraphs(QPainter& p) {
    drawFunction(p, slotColour(1), [](double x) { return x * x / 4 - 5; });
    drawEllipse(p, slotColour(2), -5, -1.5, 3, 3);
    drawFunction(p, slotColour(3), [](double x) { return 2 * std::sin(x); });
    drawFunction(p, slotColour(4), [](double x) { return x / 2 + 1.5; });
    drawFunction(p, slotColour(5), [](double x) { return -6 / x; });
}

void drawGrapherGraphs(QPainter& p) {
    drawFunction(p, slotColour(1), [](double x) { return x * x / 3 - 5; });
    drawEllipse(p, slotColour(2), 0, 0, 5, 5);
    drawFunction(p, slotColour(3), [](double x) { return 3 * std::sin(x / 1.5); });
    drawFunction(p, slotColour(4), [](double x) { return 0.05 * x * x * x - x; });
    drawFunction(p, slotColour(5), [](double x) { return 4 / x; });
}

void drawPracticeGraphs(QPainter& p) {
    drawFunction(p, slotColour(1), [](double x) { return -0.5 * x + 2; });
    drawFunction(p, slotColour(2), [](double x) { return (x - 5) * (x - 5) / 2 - 5; });
    drawEllipse(p, slotColour(3), -6, -2, 2.5, 2.5);
    drawEllipse(p, slotColour(4), 3, 1, 4, 2);
    // x^2/4 - y^2/4 = 1: both branches.
    drawCurve(
        p, slotColour(5), -2.5, 2.5, [](double t) { return 2 * std::cosh(t); },
        [](double t) { return 2 * std::sinh(t); });
    // This mirrors x to draw the left branch. t from -2.5 to 2.5 gives y up to about ±12, and
    // inWorld cuts the curve at ±6.
    drawCurve(
        p, slotColour(5), -2.5, 2.5, [](double t) { return -2 * std::cosh(t); },
        [](double t) { return 2 * std::sinh(t); });
}

void drawGlob(QPainter& p, double x, double y, bool burst) {
    const QPointF c = toPixel(x, y);
    // A burst is eight spokes 45 degrees apart, running from 5 to 10 painter units out, drawn
    // instead of the filled glob.
    if (burst) {
        p.setPen(QPen(slotColour(1), 2));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(c + QPointF(5 * std::cos(a), 5 * std::sin(a)),
                       c + QPointF(10 * std::cos(a), 10 * std::sin(a)));
        }
        return;
    }
    p.setPen(QPen(QColor(0, 120, 0), 1));
    p.setBrush(QColor(0, 176, 0));
    p.drawEllipse(c, 7, 7);
    // Clearing the brush keeps later shapes from being filled.
    p.setBrush(Qt::NoBrush);
}

void drawZogletsGraphs(QPainter& p) {
    // The shot y = x^2/4 - 4 bursts the globs it passes; the rest wait for the next shot.
    auto shot = [](double x) { return x * x / 4 - 4; };
    const QPointF globs[] = {{-8, 4}, {-6, 5}, {-4, 0}, {-3, -3}, {0, -4}, {2, -3}, {4, 0},
                             {5, -2}, {7, 3},  {8, -4}, {-7, -4}, {3, 4},  {-1, 2}};
    drawFunction(p, slotColour(1), shot);
    for (const QPointF& g : globs)
        drawGlob(p, g.x(), g.y(), std::abs(shot(g.x()) - g.y()) < 0.3);
}

void drawMark(QPainter& p, double x, double y, bool cross) {
    const QPointF c = toPixel(x, y);
    p.setPen(QPen(Qt::black, 2));
    if (cross) {
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    } else {
        p.drawEllipse(c, 5, 5);
    }
}

void drawTrackerGraphs(QPainter& p) {
    auto hiddenLine = [](double x) { return 0.5 * x - 1; };
    auto hiddenParabola = [](double x) { return -(x + 3) * (x + 3) / 3 + 2; };
    // Two probes and the marks where they cross the hidden graphs.
    QPen probe(QColor(90, 90, 90), 2, Qt::DashLine);
    p.setPen(probe);
    p.drawLine(toPixel(kXMin, -3), toPixel(kXMax, -3));
    p.drawLine(toPixel(4, kYMin), toPixel(4, kYMax));
    // The crosses sit where the hidden line meets the probes: (-4, -3) on y = -3 and (4, 1) on x =
    // 4.
    drawMark(p, -4, hiddenLine(-4), true);
    drawMark(p, 4, hiddenLine(4), true);
    for (double x : {-3 - std::sqrt(21.0), -3 + std::sqrt(21.0)})
        drawMark(p, x, -3, false);
    // A Tracker that found the line, and one on its way along the parabola.
    drawFunction(p, slotColour(3), hiddenLine);
    // Only x from -8 to -1 of the parabola is drawn.
    drawCurve(
        p, slotColour(1), -8, -1, [](double t) { return t; }, hiddenParabola);
}

void drawName(QPainter& p, const QString& name) {
    const double width = (kXMax - kXMin) * kUnit;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(64);
    // Long names are set smaller so that they fit across the picture.
    const double natural = QFontMetricsF(font).horizontalAdvance(name);
    // The name shrinks in proportion to fit 40 px less than the width, never below 20 px. For
    // example, a 700 px name at size 64 gives int(64 * 560 / 700) = 51.
    if (natural > width - 40) font.setPixelSize(std::max(20, static_cast<int>(64 * (width - 40) / natural)));
    QFontMetricsF metrics(font);
    const double x = (width - metrics.horizontalAdvance(name)) / 2;
    // The baseline sits one ascent below a 20 px top margin, so the letters start about 20 px
    // down.
    const double y = 20 + metrics.ascent();
    QPainterPath path;
    // Turning the text into a path lets it be stroked for the halo and then filled.
    path.addText(QPointF(x, y), font, name);
    // A white halo keeps the name readable where graphs run under it.
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(0, 0, 160));
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// 20 x 12 units at 30 px each make 600 x 360.
QSize titleArtSize() {
    return {static_cast<int>((kXMax - kXMin) * kUnit), static_cast<int>((kYMax - kYMin) * kUnit)};
}

QIcon titleIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    p.drawLine(4, 40, 60, 40);
    p.drawLine(32, 4, 32, 60);
    p.setPen(QPen(slotColour(1), 5, Qt::SolidLine, Qt::RoundCap));
    QPolygonF parabola;
    for (int i = 0; i <= 40; ++i) {
        // This gives 41 points, with x from -1 to 1 in steps of 0.05. x = 0 gives (32, 54), and x
        // = ±1 gives (8, 10) and (56, 10).
        const double x = -1 + i / 20.0;
        parabola << QPointF(32 + 24 * x, 54 - 44 * x * x);
    }
    p.drawPolyline(parabola);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 62, 62));
    p.end();
    return QIcon(pixmap);
}

QColor slotColour(int slot) {
    // Slots cycle every five, so slot 6 gets slot 1's red. Slot 0 gives a remainder of -1, which
    // falls to the default orange.
    switch ((slot - 1) % 5) {
        case 0:
            return QColor(255, 0, 0);  // light red
        case 1:
            return QColor(0, 128, 0);  // green
        case 2:
            return QColor(0, 0, 255);  // light blue
        case 3:
            return QColor(255, 0, 255);  // light magenta
        default:
            return QColor(248, 128, 0);  // orange
    }
}

void paintTitleArt(QPainter& painter, const QRectF& target, const QString& name, TitleArt art) {
    const QSize natural = titleArtSize();
    // An empty or negative target paints nothing, and returns before the painter is saved.
    if (target.width() <= 0 || target.height() <= 0) return;
    // The scale is uniform so the picture fits. A 300 x 300 target gives min(0.5, 0.833) = 0.5, so
    // the 300 x 180 drawing is moved 60 down to centre it.
    const double scale = std::min(target.width() / natural.width(), target.height() / natural.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.x() + (target.width() - natural.width() * scale) / 2,
                      target.y() + (target.height() - natural.height() * scale) / 2);
    painter.scale(scale, scale);
    // Clipping to the world keeps thick pens and the halo inside the picture.
    painter.setClipRect(QRectF(0, 0, natural.width(), natural.height()));
    drawGrid(painter);
    switch (art) {
        case TitleArt::Suite:
            drawSuiteGraphs(painter);
            break;
        case TitleArt::Grapher:
            drawGrapherGraphs(painter);
            break;
        case TitleArt::Practice:
            drawPracticeGraphs(painter);
            break;
        case TitleArt::Zoglets:
            drawZogletsGraphs(painter);
            break;
        case TitleArt::Tracker:
            drawTrackerGraphs(painter);
            break;
    }
    // The name is drawn last, so it sits above the graphs.
    drawName(painter, name);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // The half-pixel inset puts the 1 px border fully inside the picture.
    painter.drawRect(QRectF(0.5, 0.5, natural.width() - 1, natural.height() - 1));
    painter.restore();
}

}  // namespace quorvane
