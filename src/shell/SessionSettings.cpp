/*
 * Derives the small-display and large-fonts flags once from the given display metrics.
 */
#include "shell/SessionSettings.h"

namespace quorvane {

SessionSettings::SessionSettings(const DisplayMetrics& display)
    : display_(display), smallDisplay_(isSmallDisplay(display)), largeFonts_(hasLargeFonts(display)) {}

}  // namespace quorvane
