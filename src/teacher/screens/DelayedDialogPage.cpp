/*
 * Makes the blank pages that run an action a fixed delay after they are shown and then go to the
 * step it returns. shown() only starts the timer and returns stay(). The factories differ only in
 * their action: opening a Records file from the disk, or one of the two conversions, which always
 * end at the main menu.
 */
#include "teacher/screens/DelayedDialogPage.h"

#include <QPointer>
#include <QTimer>

#include "records/OldFormatConversion.h"
#include "teacher/ListChoiceModel.h"
#include "teacher/screens/TeacherFrame.h"
#include "ui/ScreenHost.h"
#include "ui/SessionSettings.h"

namespace quorvane {

DelayedDialogPage::DelayedDialogPage(TeacherFrame& frame, const char* objectName,
                                     std::function<TeacherStep()> action)
    : TeacherPage(frame, objectName), action_(std::move(action)) {
    // The page has no widgets of its own; this minimum height only gives the blank window a size.
    setMinimumHeight(160);
}

TeacherStep DelayedDialogPage::shown() {
    QPointer<DelayedDialogPage> self(this);
    QTimer::singleShot(kActDelayMs, this, [self] {
        // The action does not run if the page is gone or already leaving when the timer fires.
        if (!self || self->leaving()) return;
        const TeacherStep step = self->action_();
        // The action may hold dialogs open for a long time, so the page is checked again before
        // go().
        if (self) self->go(step);
    });
    return stay();
}

// The lambda captures the frame by reference, so the frame must outlive the page.
DelayedDialogPage* makeChooseRecDisk(TeacherFrame& frame) {
    return new DelayedDialogPage(frame, "ChooseRecDisk",
                                 [&frame] { return chooseRecordsFileFromDisk(frame.context()); });
}

namespace {

DelayedDialogPage* conversionPage(TeacherFrame& frame, const char* objectName,
                                  int (*run)(ConversionServices&)) {
    return new DelayedDialogPage(frame, objectName, [&frame, run] {
        TeacherContext& context = frame.context();
        // The services are built at each run from the context and the host's settings, so they use
        // whatever files, dialogs and random source are current then.
        ConversionServices services{context.access.files(), context.dialogs(),
                                    frame.host().settings().random(), context.hasher, context.busy};
        // The count run() returns is not used; every conversion ends at the main menu.
        run(services);
        return goTo(TeacherScreen::MainMenu);
    });
}

}  // namespace

DelayedDialogPage* makeConvertRecFile(TeacherFrame& frame) {
    return conversionPage(frame, "ConvertRecFile", runConvertRecFile);
}

DelayedDialogPage* makeConvertListFile(TeacherFrame& frame) {
    return conversionPage(frame, "ConvertListFile", runConvertListFile);
}

}  // namespace quorvane
