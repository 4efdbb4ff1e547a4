/*
 * Answers the Records layer's boxes with no one present: the text goes to the error stream, and
 * the answer depends on the buttons alone.
 */
#include "games/common/cli/ToolDialogs.h"

namespace quorvane {

DialogAnswer ToolDialogs::message(const std::string& text, const std::string&, DialogButtons buttons,
                                  DialogIcon) {
    err_ << text << "\n";
    switch (buttons) {
        case DialogButtons::Ok:
            return DialogAnswer::Ok;
        case DialogButtons::YesNo:
            return DialogAnswer::No;
        default:
            return DialogAnswer::Cancel;
    }
}

}  // namespace quorvane
