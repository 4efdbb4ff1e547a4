#pragma once

#include <optional>
#include <string>

#include "platform/Dialogs.h"

class QWidget;

namespace quorvane {

// The modal questions as Qt dialogs over the given parent window (which may be null): message
// boxes, file dialogs and the one-line text question.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    // Enter answers Ok, Yes or Retry; Escape and closing the box answer Cancel or No (Ok for a box
    // with only Ok).
    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon icon) override;
    // startPath is a folder or a file; a file is selected in the dialog.
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override;
    // The first filter's extension is added to a name typed without one.
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override;
    std::optional<std::string> saveNewFile(const std::string& title, const std::string& filter,
                                           const std::string& startPath) override;
    // The text box takes at most maxLength characters (no limit when maxLength <= 0).
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial, int maxLength) override;

    // The extension of the first "*.ext" pattern of a filter, or "" when it has none.
    static std::string firstExtension(const std::string& filter);

private:
    std::optional<std::string> fileDialog(bool save, const std::string& title, const std::string& filter,
                                          const std::string& startPath, bool askBeforeReplacing = true);

    QWidget* parent_;
};

}  // namespace quorvane
