#include <cmath>
#include <vector>

#include "levels/TargetGenerator.h"

namespace quorvane {

namespace {

constexpr double XMin = -10.0, XMax = 10.0, YMin = -8.0, YMax = 8.0;
// The grid's tolerance: a point this close to a bound lies on it.
constexpr double Tolerance = 0.00001;

struct Point {
    double x;
    double y;
};

bool Taken(const std::vector<Point>& points, double x, double y) {
    for (const Point& p : points)
        if (std::fabs(p.x - x) <= Tolerance && std::fabs(p.y - y) <= Tolerance) return true;
    return false;
}

// Where the line p*X + q*Y + c = 0 meets the border: first on the left and right bounds, then on
// the bottom and top bounds until there are two points. A line through a corner can miss the
// corner by a rounding in both passes, so the bounds are tested with the tolerance and a point
// already taken is not taken again.
std::vector<Point> BorderPoints(double p, double q, double c) {
    std::vector<Point> points;
    for (double x : {XMin, XMax}) {
        const double y = -(p * x + c) / q;
        if (y >= YMin - Tolerance && y <= YMax + Tolerance) points.push_back({x, y});
    }
    for (double y : {YMin, YMax}) {
        if (points.size() >= 2) break;
        const double x = -(q * y + c) / p;
        if (x >= XMin - Tolerance && x <= XMax + Tolerance && !Taken(points, x, y)) points.push_back({x, y});
    }
    return points;
}

}  // namespace

AsymptoteEnds HyperbolaAsymptoteEnds(const TermSet& terms) {
    const double u = std::sqrt(std::fabs(static_cast<double>(terms.coef[1])));
    const double w = std::sqrt(std::fabs(static_cast<double>(terms.coef[4])));
    const double h1 = terms.shift[1];
    const double h4 = terms.shift[4];
    const std::vector<Point> first = BorderPoints(u, w, u * h1 + w * h4);
    const std::vector<Point> second = BorderPoints(u, -w, u * h1 - w * h4);

    AsymptoteEnds ends;
    auto store = [&ends](const std::vector<Point>& points, std::size_t at) {
        for (std::size_t i = 0; i < 2 && i < points.size(); ++i) {
            ends.x[at + i] = static_cast<float>(points[i].x);
            ends.y[at + i] = static_cast<float>(points[i].y);
        }
    };
    store(first, 0);
    store(second, 2);
    return ends;
}

}  // namespace quorvane
