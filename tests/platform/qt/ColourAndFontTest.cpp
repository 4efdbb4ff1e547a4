/*
 * Tests the conversion between the program's Colour values and Qt colours, and the mapping from
 * requested font names to installed free fonts. A Colour keeps red in its low byte, green in the
 * middle byte and blue in the third byte, so 0x123456 is red 0x56, green 0x34 and blue 0x12. Both
 * directions are checked for each case.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "QtTestApplication.h"
#include "platform/qt/ColourConversion.h"
#include "platform/qt/FontMapping.h"

namespace quorvane {
namespace {

TEST(PlatformQtColour, ConvertsBlueGreenRedBothWays) {
    struct Case {
        Colour colour;
        int r, g, b;
    };
    const Case cases[] = {
        {colours::Red, 255, 0, 0},        {colours::Blue, 0, 0, 255},      {colours::GlobGreen, 0, 0xB0, 0},
        {colours::DarkGreen, 0, 0x80, 0}, {colours::White, 255, 255, 255}, {colours::Black, 0, 0, 0},
        {0x123456, 0x56, 0x34, 0x12},
    };
    for (const auto& c : cases) {
        // Streaming the colour in hex into the failure message shows which byte went to the wrong
        // channel.
        EXPECT_EQ(toQColor(c.colour), QColor(c.r, c.g, c.b)) << std::hex << c.colour;
        EXPECT_EQ(toQRgb(c.colour), qRgb(c.r, c.g, c.b)) << std::hex << c.colour;
        EXPECT_EQ(fromQColor(QColor(c.r, c.g, c.b)), c.colour);
        EXPECT_EQ(fromQRgb(qRgb(c.r, c.g, c.b)), c.colour);
    }
}

TEST(PlatformQtColour, IgnoresTheTopByteAndAlpha) {
    // The top byte 0x7F is dropped, and the low byte 0xFF becomes red 255.
    EXPECT_EQ(toQColor(static_cast<Colour>(0x7F0000FF)), QColor(255, 0, 0));
    // Alpha 4 is discarded, and red 1, green 2, blue 3 pack into bytes 0, 1 and 2, giving
    // 0x030201.
    EXPECT_EQ(fromQRgb(qRgba(1, 2, 3, 4)), 0x030201);
}

TEST(PlatformQtFont, WindowsFontsBecomeFreeFonts) {
    // Names are matched without regard to case. Arial and the Courier names go to Liberation
    // fonts, the free names map to themselves, and every other name, including an empty one, falls
    // back to DejaVu Sans.
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},       {"arial", "Liberation Sans"},
        {"Courier", "Liberation Mono"},     {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "DejaVu Sans"},   {"Symbol", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Sans"}, {"", "DejaVu Sans"},
        {"DejaVu Sans", "DejaVu Sans"},     {"Liberation Sans", "Liberation Sans"},
    };
    for (const auto& [name, family] : cases)
        EXPECT_EQ(freeFontFamily(name).toStdString(), family) << name;
}

TEST(PlatformQtFont, TheFreeFontsAreInstalled) {
    // QFontInfo resolves against the fonts Qt actually finds, which needs a running application.
    testing::qtTestApplication();
    for (const char* name : {"Arial", "Courier New", "MS Sans Serif"}) {
        const QFont font = toQFont(FontSpec{name, 10, false, false});
        EXPECT_EQ(QFontInfo(font).family(), freeFontFamily(name)) << name;
    }
}

TEST(PlatformQtFont, CarriesSizeBoldAndUnderline) {
    const QFont font = toQFont(FontSpec{"Arial", 14, true, true});
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    // Antialiasing must be turned off in the style strategy; other strategy bits may also be set,
    // so only this one is masked out.
    EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    // A size of 0 means no size was asked for, and it becomes 10 points.
    EXPECT_EQ(toQFont(FontSpec{"Arial", 0, false, false}).pointSize(), 10) << "no size is the default size";
}

}  // namespace
}  // namespace quorvane
