/*
 * Answers Records dialogs without a user: it prints the message and gives the answer that
 * acknowledges or declines.
 */
#include "records/cli/ConsoleDialogs.h"

namespace quorvane {

DialogAnswer ConsoleDialogs::message(const std::string& text, const std::string& title, DialogButtons buttons,
                                     DialogIcon) {
    // This box is matched by its title and cancelled before anything is printed.
    if (title == "Waiting for Access") return DialogAnswer::Cancel;
    err_ << (title.empty() ? "" : title + ": ") << text << '\n';
    // Ok boxes get Ok, and every box that offers a way out gets Cancel or No.
    switch (buttons) {
        case DialogButtons::Ok:
            return DialogAnswer::Ok;
        case DialogButtons::OkCancel:
        case DialogButtons::OkCancelDefaultCancel:
        case DialogButtons::RetryCancel:
            return DialogAnswer::Cancel;
        case DialogButtons::YesNo:
            return DialogAnswer::No;
    }
    return DialogAnswer::Cancel;
}

}  // namespace quorvane
