#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace quorvane {

// The program's dialogs, shown over its main window. The main window is made after the services it
// is given, so the window is named here once it exists; until then the dialogs have no parent.
class ParentedDialogs : public Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon icon) override;
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override;
    std::optional<std::string> saveNewFile(const std::string& title, const std::string& filter,
                                           const std::string& startPath) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial, int maxLength) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace quorvane
