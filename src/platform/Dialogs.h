#pragma once

#include <optional>
#include <string>

namespace quorvane {

// OkCancelDefaultCancel: OK and Cancel with Cancel as the default button (the questions before something
// is deleted or lost).
enum class DialogButtons { Ok, OkCancel, OkCancelDefaultCancel, YesNo, RetryCancel };
enum class DialogIcon { None, Information, Warning, Critical, Question };
enum class DialogAnswer { Ok, Cancel, Yes, No, Retry };

// Every modal question the program asks goes through here, so tests can script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                                 DialogIcon icon) = 0;
    // filter is in the "Description (*.ext);;Other (*.x)" form; nullopt when cancelled.
    virtual std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                                const std::string& startPath) = 0;
    virtual std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                                const std::string& startPath) = 0;
    // The save dialog for a file that must not exist yet (a converted file never replaces another): the
    // dialog does not offer to replace a file, the caller refuses one that exists.
    virtual std::optional<std::string> saveNewFile(const std::string& title, const std::string& filter,
                                                   const std::string& startPath) {
        return saveFile(title, filter, startPath);
    }
    // A one-line text question (the players' name dialog); nullopt when cancelled.
    virtual std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                               const std::string& initial, int maxLength) = 0;
};

}  // namespace quorvane
