#include <gtest/gtest.h>

#include "platform/testing/RecordingSurface.h"
#include "practice/AnswerLayout.h"

namespace quorvane {
namespace {

// The recording surface measures 8 pixels a character and 16 a line.
TEST(AnswerLayout, EndsTwoPixelsBeforeTheEdgeWithRaisedExponents) {
    RecordingSurface box(420, 30);
    const std::vector<AnswerPiece> expected = {
        {"An answer is ", 226, 9}, {"X", 330, 9}, {"2", 339, 5}, {"+", 348, 9}, {"Y", 357, 9}, {"2", 366, 5},
        {" = ", 375, 9},           {"2", 400, 9}, {"2", 409, 5}};
    EXPECT_EQ(LayoutAnswer(box, "X^2+Y^2=2^2", false), expected);
    EXPECT_EQ(box.font().name, "Arial");
    EXPECT_EQ(box.font().pointSize, 12);

    DrawAnswer(box, "X^2+Y^2=2^2", false);
    ASSERT_EQ(box.calls().front().kind, RecordingSurface::Kind::Clear);
    const auto texts = box.callsOf(RecordingSurface::Kind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    // The last character ends at 417; its extra pixel is 418, two before the edge.
    EXPECT_EQ(texts.back().x2, 417);
}

TEST(AnswerLayout, TheSmallLayoutPutsTheEquationOnASecondLineAtMost48In) {
    RecordingSurface box(420, 44);
    const std::vector<AnswerPiece> expected = {
        {"An answer is", 48, 4}, {"Y", 48, 24}, {" = ", 57, 24}, {"-", 82, 24}, {"X", 91, 24}};
    EXPECT_EQ(LayoutAnswer(box, "Y=-X", true), expected);

    // A narrow box starts further left.
    RecordingSurface narrow(100, 44);
    EXPECT_EQ(LayoutAnswer(narrow, "Y=-X", true).front().x, 100 - 32 - 16 - 2 - 4);
}

}  // namespace
}  // namespace quorvane
