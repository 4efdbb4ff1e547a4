/*
 * Shows a score, given directly or read from a request's Score, by setting the label to its
 * decimal digits and repainting it at once.
 */
#include "engine/figures/ScoreDisplay.h"

#include <string>

namespace quorvane {

void ShowScore(MessageLine& scoreLabel, int score) {
    scoreLabel.setText(std::to_string(score));
    scoreLabel.repaint();
}

void ShowScore(MessageLine& scoreLabel, const GraphRequest& request) {
    ShowScore(scoreLabel, request.Score);
}

}  // namespace quorvane
