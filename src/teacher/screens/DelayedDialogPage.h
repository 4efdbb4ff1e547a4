#pragma once

#include <functional>

#include "teacher/screens/TeacherPage.h"

namespace quorvane {

// A blank Teacher Options screen that, 250 ms after it opens, runs its dialogs (choosing a Records file
// from the disk, the two conversions) and goes where they lead.
class DelayedDialogPage : public TeacherPage {
    Q_OBJECT

public:
    static constexpr int kActDelayMs = 250;

    DelayedDialogPage(TeacherFrame& frame, const char* objectName, std::function<TeacherStep()> action);

    TeacherStep shown() override;

private:
    std::function<TeacherStep()> action_;
};

// ChooseRecDisk: the open dialog for a Records file from the disk.
DelayedDialogPage* makeChooseRecDisk(TeacherFrame& frame);
// ConvertRecFile and ConvertListFile: old format files converted until a dialog is cancelled; then
// OTMainMenu.
DelayedDialogPage* makeConvertRecFile(TeacherFrame& frame);
DelayedDialogPage* makeConvertListFile(TeacherFrame& frame);

}  // namespace quorvane
