#pragma once

#include <string>

namespace quorvane {

// Message 10: how to choose the zoom centre (the twin layout breaks it into short lines).
std::string ZoomCentreMessage(bool twinLayout);
// Message 11: what one Zoom In or Zoom Out click does.
std::string ZoomFactorMessage();

}  // namespace quorvane
