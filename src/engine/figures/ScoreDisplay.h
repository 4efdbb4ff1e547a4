#pragma once

#include "engine/GraphRequest.h"
#include "platform/MessageLine.h"

namespace quorvane {

// Shows a score on its label as a plain integer and repaints the label at once, so the score is
// seen climbing in the middle of a shot.
void ShowScore(MessageLine& scoreLabel, int score);
// The request's Score.
void ShowScore(MessageLine& scoreLabel, const GraphRequest& request);

}  // namespace quorvane
