/*
 * Tests that ShowScore writes a score as a plain decimal integer on a message line and repaints it
 * at once. It is tested both from a bare int and from the Score field of a GraphRequest.
 */
#include "engine/figures/ScoreDisplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

class CountingLine : public StoredMessageLine {
public:
    // Records the text at each repaint, so the tests can see that every ShowScore call painted
    // once and what it painted.
    void repaint() override { repaintedText.push_back(text()); }
    std::vector<std::string> repaintedText;
};

TEST(FiguresScore, ShowsThePlainIntegerAndRepaintsAtOnce) {
    CountingLine label;
    ShowScore(label, 7);
    EXPECT_EQ(label.text(), "7");
    ShowScore(label, 0);
    ShowScore(label, -3);
    ShowScore(label, 32767);
    EXPECT_EQ(label.repaintedText, (std::vector<std::string>{"7", "0", "-3", "32767"}))
        << "each new score is painted as soon as it is set";
}

TEST(FiguresScore, ShowsTheRequestScore) {
    auto request = std::make_unique<GraphRequest>();
    request->Score = 15;
    CountingLine label;
    ShowScore(label, *request);
    EXPECT_EQ(label.text(), "15");
    EXPECT_EQ(label.repaintedText.size(), 1u);
}

}  // namespace
}  // namespace quorvane
