#include "records/cli/ConsoleDialogs.h"

namespace quorvane {

DialogAnswer ConsoleDialogs::message(const std::string& text, const std::string& title, DialogButtons buttons,
                                     DialogIcon) {
    err_ << (title.empty() ? "" : title + ": ") << text << '\n';
    switch (buttons) {
        case DialogButtons::Ok:
            return DialogAnswer::Ok;
        case DialogButtons::OkCancel:
            return DialogAnswer::Cancel;
        case DialogButtons::YesNo:
            return DialogAnswer::No;
        case DialogButtons::RetryCancel:
            if (title == "Waiting for Access" && waitRoundsLeft_ > 0) {
                --waitRoundsLeft_;
                err_ << "Trying three more times.\n";
                return DialogAnswer::Retry;
            }
            return DialogAnswer::Cancel;
    }
    return DialogAnswer::Cancel;
}

}  // namespace quorvane
