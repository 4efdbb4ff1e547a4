/*
 * Builds the two zoom messages for the Grapher's message line, with "\n" as line breaks.
 */
#include "grapher/ZoomMessages.h"

namespace quorvane {

std::string ZoomCentreMessage(bool twinLayout) {
    // The twin layout puts a blank line between each of its three sentences; the other layout uses
    // a single break.
    if (twinLayout)
        return "Click on the point you want for the zoom center.\n\n(To move it, click on another point.)\n\n"
               "If you Shift-click to set the zoom center, it will be placed at the nearest grid mark.";
    return "Click on the point you want for the zoom center. (To move it, click on another point.)\n"
           "If you Shift-click to set the zoom center, it will be placed at the nearest grid mark.";
}

std::string ZoomFactorMessage() {
    return std::string("Each click on 'Zoom In' or 'Zoom Out' zooms by a factor of about") + " 2" + ".";
}

}  // namespace quorvane
