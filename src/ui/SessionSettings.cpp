/*
 * Builds the session settings from the display metrics: the display size and font scale are fixed
 * once here, and the random generator starts with a fixed seed.
 */
#include "ui/SessionSettings.h"

#include "ui/SeededRandom.h"

namespace quorvane {

SessionSettings::SessionSettings(const DisplayMetrics& display)
    : display_(display),
      smallDisplay_(isSmallDisplay(display)),
      largeFonts_(hasLargeFonts(display)),
      random_(std::make_unique<SeededRandom>(0)) {}

}  // namespace quorvane
