/*
 * Draws on a QImage sized by the device pixel ratio while every call takes logical pixels. The
 * constructor builds tables of where each logical column and row starts in device pixels, and
 * lines, points and boxes all end in fillPixels, which paints whole blocks with one clipping and
 * raster-mode rule. Text alone goes through QPainter. Each drawing call moves the pen, then calls
 * changed.
 */
#include "platform/qt/ImagePlotSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/qt/ColourConversion.h"
#include "platform/qt/FontMapping.h"

namespace quorvane {

namespace {

using Wide = __int128;  // products of two pixel distances of up to 2^32 each

// The pixel on the minor axis at step t of a line that moves d on the minor axis over n steps on
// the major axis: the nearest pixel, halves rounded up.
long long minorAt(long long start, long long t, long long d, long long n) {
    // Rounds t*d/n to nearest, halves up, as floor((2td + n) / 2n): t=1, d=1, n=2 gives 4/4 = 1
    // for the exact 0.5. The 128-bit type keeps the product from overflowing.
    const Wide numerator = static_cast<Wide>(2) * t * d + n;
    const Wide denominator = static_cast<Wide>(2) * n;
    Wide q = numerator / denominator;
    // Division truncates toward zero, so an inexact negative quotient drops by one: t=1, d=-5, n=4
    // gives -6/8, truncated 0, floored -1, nearest to -1.25.
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --q;  // floor
    return start + static_cast<long long>(q);
}

// Entry i is the first device pixel of logical pixel i, and the last entry is the device size; 3
// columns at ratio 1.5 on 5 device columns give 0, 1, 3, 5, blocks of 1, 2 and 2.
std::vector<int> blockStarts(int logical, double ratio, int device) {
    std::vector<int> starts(static_cast<std::size_t>(logical) + 1);
    for (int i = 0; i < logical; ++i)
        starts[i] = std::min(static_cast<int>(std::floor(i * ratio + 1e-9)), device);
    starts[logical] = device;
    return starts;
}

}  // namespace

ImagePlotSurface::ImagePlotSurface(int width, int height, double devicePixelRatio)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      dpr_(devicePixelRatio > 0.0 ? devicePixelRatio : 1.0),
      image_(static_cast<int>(std::ceil(width_ * dpr_ - 1e-9)),
             static_cast<int>(std::ceil(height_ * dpr_ - 1e-9)), QImage::Format_RGB32),
      columnStart_(blockStarts(width_, dpr_, image_.width())),
      rowStart_(blockStarts(height_, dpr_, image_.height())) {
    image_.setDevicePixelRatio(dpr_);
    image_.fill(toQColor(backColour_));
}

void ImagePlotSurface::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

bool ImagePlotSurface::restoreImage(const QImage& picture) {
    if (picture.size() != image_.size()) return false;
    image_ = picture.format() == image_.format() ? picture : picture.convertToFormat(image_.format());
    image_.setDevicePixelRatio(dpr_);
    changed();
    return true;
}

void ImagePlotSurface::changed() {
    if (onChange_) onChange_();
}

void ImagePlotSurface::fillPixels(long long x1, long long y1, long long x2, long long y2, Colour colour) {
    x1 = std::max<long long>(x1, 0);
    y1 = std::max<long long>(y1, 0);
    x2 = std::min<long long>(x2, width_ - 1);
    y2 = std::min<long long>(y2, height_ - 1);
    if (x1 > x2 || y1 > y2) return;
    const QRgb rgb = toQRgb(colour);
    const int left = columnStart_[x1];
    // Clipping is already done in logical pixels, so x2 + 1 is at most width_ and indexes the
    // table's end entry.
    const int right = columnStart_[x2 + 1];
    for (int row = rowStart_[y1]; row < rowStart_[y2 + 1]; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        if (mode_ == RasterMode::NotXorPen) {
            for (int c = left; c < right; ++c)
                line[c] = ~(rgb ^ line[c]) | 0xFF000000u;
        } else {
            std::fill(line + left, line + right, rgb);
        }
    }
}

void ImagePlotSurface::clear() {
    image_.fill(toQColor(backColour_));
    x_ = 0;
    y_ = 0;
    changed();
}

void ImagePlotSurface::thinLine(long long x1, long long y1, long long x2, long long y2) {
    const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    if (!xMajor) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // From the end with the smaller major coordinate, so both directions give the same pixels.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long n = x2 - x1;
    const long long d = y2 - y1;
    const long long majorLimit = xMajor ? width_ - 1 : height_ - 1;
    const long long minorLimit = xMajor ? height_ - 1 : width_ - 1;
    const long long from = std::max<long long>(x1, 0);
    // Only the on-surface part is walked, but minor is still computed from the true start x1, so
    // clipping never shifts pixels.
    const long long to = std::min<long long>(x2, majorLimit);
    // Runs of pixels on one minor coordinate are filled at once.
    long long runStart = from;
    long long runMinor = 0;
    auto flush = [&](long long runEnd) {
        if (runMinor < 0 || runMinor > minorLimit) return;
        if (xMajor) {
            fillPixels(runStart, runMinor, runEnd, runMinor, penColour_);
        } else {
            fillPixels(runMinor, runStart, runMinor, runEnd, penColour_);
        }
    };
    for (long long m = from; m <= to; ++m) {
        // n is zero only when both ends are one pixel, since the major distance is at least the
        // minor one.
        const long long minor = n == 0 ? y1 : minorAt(y1, m - x1, d, n);
        if (m == from) {
            runMinor = minor;
        } else if (minor != runMinor) {
            flush(m - 1);
            runStart = m;
            runMinor = minor;
        }
    }
    // from > to means the line lies wholly off the surface along its major axis.
    if (from <= to) flush(to);
}

void ImagePlotSurface::wideLine(long long x1, long long y1, long long x2, long long y2) {
    // The square pen swept along the thin line, each covered pixel once.
    const long long offset = (penWidth_ - 1) / 2;
    const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    long long ax = xMajor ? x1 : y1, ay = xMajor ? y1 : x1, bx = xMajor ? x2 : y2, by = xMajor ? y2 : x2;
    if (bx < ax) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const long long n = bx - ax;
    const long long majorLimit = xMajor ? width_ - 1 : height_ - 1;
    // Centres up to a pen width off the surface are still walked, since their squares can reach
    // inside.
    const long long from = std::max<long long>(ax, -penWidth_);
    const long long to = std::min<long long>(bx, majorLimit + penWidth_);
    std::vector<std::pair<int, int>> covered;  // (x, y)
    for (long long m = from; m <= to; ++m) {
        const long long minor = n == 0 ? ay : minorAt(ay, m - ax, by - ay, n);
        const long long px = xMajor ? m : minor;
        const long long py = xMajor ? minor : m;
        for (long long y = py - offset; y < py - offset + penWidth_; ++y) {
            if (y < 0 || y >= height_) continue;
            for (long long x = px - offset; x < px - offset + penWidth_; ++x) {
                if (x >= 0 && x < width_) covered.emplace_back(static_cast<int>(x), static_cast<int>(y));
            }
        }
    }
    // Squares overlap; removing duplicates sets each pixel once, so a not-xor line does not cancel
    // itself where squares meet.
    std::sort(covered.begin(), covered.end());
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    for (const auto& [x, y] : covered)
        fillPixels(x, y, x, y, penColour_);
}

void ImagePlotSurface::line(int x1, int y1, int x2, int y2) {
    if (penWidth_ == 1) {
        thinLine(x1, y1, x2, y2);
    } else {
        wideLine(x1, y1, x2, y2);
    }
    x_ = x2;
    y_ = y2;
    changed();
}

void ImagePlotSurface::point(int x, int y) {
    const long long offset = (penWidth_ - 1) / 2;
    fillPixels(static_cast<long long>(x) - offset, static_cast<long long>(y) - offset,
               static_cast<long long>(x) - offset + penWidth_ - 1,
               static_cast<long long>(y) - offset + penWidth_ - 1, penColour_);
    x_ = x;
    y_ = y;
    changed();
}

void ImagePlotSurface::fillBox(int x1, int y1, int x2, int y2, Colour colour) {
    fillPixels(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
    x_ = x2;
    y_ = y2;
    changed();
}

void ImagePlotSurface::text(const std::string& utf8) {
    const QFont font = toQFont(font_);
    const QFontMetricsF metrics(font, &image_);
    const QString text = QString::fromStdString(utf8);
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        // Uses the same ~(source ^ destination) rule as fillPixels in not-xor mode.
        painter.setCompositionMode(mode_ == RasterMode::NotXorPen ? QPainter::RasterOp_NotSourceXorDestination
                                                                  : QPainter::CompositionMode_SourceOver);
        painter.setFont(font);
        painter.setPen(toQColor(penColour_));
        painter.drawText(QPointF(x_, y_ + metrics.ascent()), text);
    }
    // The pen moves right by the rounded-up advance, so the next text continues after this one.
    x_ += static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
    changed();
}

int ImagePlotSurface::textWidth(const std::string& utf8) const {
    const QFontMetricsF metrics(toQFont(font_), &image_);
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(utf8))));
}

int ImagePlotSurface::textHeight(const std::string&) const {
    const QFontMetricsF metrics(toQFont(font_), &image_);
    return static_cast<int>(std::ceil(metrics.height()));
}

void ImagePlotSurface::repaint() {
    if (onRepaint_) onRepaint_();
}

Colour ImagePlotSurface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    // Reads the block's first device pixel.
    return fromQRgb(image_.pixel(columnStart_[x], rowStart_[y]));
}

bool ImagePlotSurface::savePng(const std::string& path) const {
    return image_.save(QString::fromStdString(path), "PNG");
}

}  // namespace quorvane
