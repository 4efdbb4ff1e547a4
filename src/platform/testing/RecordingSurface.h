#pragma once

#include <string>
#include <vector>

#include "platform/PlotSurface.h"

namespace quorvane {

// A picture surface for tests. It keeps the state a real surface keeps (pen, colours, raster mode,
// font, pen position) and records every drawing call as data, together with the pen colour, pen
// width and raster mode in force at the time. Text measures 8 pixels a character, 16 high.
class RecordingSurface : public PlotSurface {
public:
    enum class Kind { Move, Clear, Line, Point, Box, Text, Repaint };

    // One recorded call. Move: (x1, y1) is the new position. Line: (x1, y1) to (x2, y2). Point:
    // (x1, y1). Box: the corners, and colour is the fill colour. Text: (x1, y1) is its top-left
    // corner and (x2, y2) its bottom-right corner by the fixed measure. Clear: colour is the
    // background colour. In every other call colour is the pen colour.
    struct Call {
        Kind kind = Kind::Move;
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        Colour colour = 0;
        int penWidth = 1;
        RasterMode mode = RasterMode::CopyPen;
        std::string text;
        FontSpec font;

        bool operator==(const Call& o) const {
            return kind == o.kind && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 &&
                   colour == o.colour && penWidth == o.penWidth && mode == o.mode && text == o.text &&
                   font.name == o.font.name && font.pointSize == o.font.pointSize &&
                   font.bold == o.font.bold && font.underline == o.font.underline;
        }
    };

    static constexpr int CharacterWidth = 8;
    static constexpr int TextHeight = 16;

    explicit RecordingSurface(int width = 600, int height = 480) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

    Colour penColour() const override { return penColour_; }
    void setPenColour(Colour colour) override { penColour_ = colour; }
    int penWidth() const override { return penWidth_; }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    RasterMode rasterMode() const override { return mode_; }
    void setRasterMode(RasterMode mode) override { mode_ = mode; }
    Colour backColour() const override { return backColour_; }
    void setBackColour(Colour colour) override { backColour_ = colour; }

    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    void moveTo(int x, int y) override {
        record(Kind::Move, x, y, x, y, penColour_);
        x_ = x;
        y_ = y;
    }

    void clear() override {
        record(Kind::Clear, 0, 0, width_ - 1, height_ - 1, backColour_);
        x_ = 0;
        y_ = 0;
    }
    void line(int x1, int y1, int x2, int y2) override {
        record(Kind::Line, x1, y1, x2, y2, penColour_);
        x_ = x2;
        y_ = y2;
    }
    void point(int x, int y) override {
        record(Kind::Point, x, y, x, y, penColour_);
        x_ = x;
        y_ = y;
    }
    void fillBox(int x1, int y1, int x2, int y2, Colour colour) override {
        record(Kind::Box, x1, y1, x2, y2, colour);
        x_ = x2;
        y_ = y2;
    }

    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override { font_ = font; }
    void text(const std::string& utf8) override {
        const int w = textWidth(utf8);
        Call& c = record(Kind::Text, x_, y_, x_ + w, y_ + TextHeight, penColour_);
        c.text = utf8;
        c.font = font_;
        x_ += w;
    }
    int textWidth(const std::string& utf8) const override { return CharacterWidth * characterCount(utf8); }
    int textHeight(const std::string&) const override { return TextHeight; }

    void repaint() override { record(Kind::Repaint, x_, y_, x_, y_, penColour_); }

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsOf(Kind kind) const {
        std::vector<Call> out;
        for (const Call& c : calls_) {
            if (c.kind == kind) out.push_back(c);
        }
        return out;
    }
    // Forgets what was recorded so far; the state stays.
    void forgetCalls() { calls_.clear(); }

    // Expected calls, for comparing with calls().
    static Call lineCall(int x1, int y1, int x2, int y2, Colour colour, int penWidth = 1,
                         RasterMode mode = RasterMode::CopyPen) {
        return Call{Kind::Line, x1, y1, x2, y2, colour, penWidth, mode, {}, {}};
    }
    static Call pointCall(int x, int y, Colour colour, int penWidth = 1,
                          RasterMode mode = RasterMode::CopyPen) {
        return Call{Kind::Point, x, y, x, y, colour, penWidth, mode, {}, {}};
    }

private:
    Call& record(Kind kind, int x1, int y1, int x2, int y2, Colour colour) {
        calls_.push_back(Call{kind, x1, y1, x2, y2, colour, penWidth_, mode_, {}, {}});
        return calls_.back();
    }
    // UTF-8 code points: continuation bytes (10xxxxxx) do not start a character.
    static int characterCount(const std::string& utf8) {
        int n = 0;
        for (unsigned char ch : utf8) {
            if ((ch & 0xC0) != 0x80) ++n;
        }
        return n;
    }

    int width_;
    int height_;
    Colour penColour_ = colours::Black;
    int penWidth_ = 1;
    RasterMode mode_ = RasterMode::CopyPen;
    Colour backColour_ = colours::White;
    int x_ = 0;
    int y_ = 0;
    FontSpec font_;
    std::vector<Call> calls_;
};

}  // namespace quorvane
