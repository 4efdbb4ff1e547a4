/*
 * Forwards every dialog call to a QtDialogs built on the spot from parent_, so each call uses
 * whatever window setParent last named. Because parent_ is a QPointer, a window that has since
 * been destroyed reads as null rather than as a dangling pointer.
 */
#include "app/ParentedDialogs.h"

#include "platform/qt/QtDialogs.h"

namespace quorvane {

DialogAnswer ParentedDialogs::message(const std::string& text, const std::string& title,
                                      DialogButtons buttons, DialogIcon icon) {
    // A new QtDialogs is made per call instead of being kept, so a parent set after this object
    // was built still applies; the other four methods follow the same pattern.
    return QtDialogs(parent_).message(text, title, buttons, icon);
}

std::optional<std::string> ParentedDialogs::openFile(const std::string& title, const std::string& filter,
                                                     const std::string& startPath) {
    return QtDialogs(parent_).openFile(title, filter, startPath);
}

std::optional<std::string> ParentedDialogs::saveNewFile(const std::string& title, const std::string& filter,
                                                        const std::string& startPath) {
    return QtDialogs(parent_).saveNewFile(title, filter, startPath);
}

std::optional<std::string> ParentedDialogs::saveFile(const std::string& title, const std::string& filter,
                                                     const std::string& startPath) {
    return QtDialogs(parent_).saveFile(title, filter, startPath);
}

std::optional<std::string> ParentedDialogs::askText(const std::string& prompt, const std::string& title,
                                                    const std::string& initial, int maxLength) {
    return QtDialogs(parent_).askText(prompt, title, initial, maxLength);
}

}  // namespace quorvane
