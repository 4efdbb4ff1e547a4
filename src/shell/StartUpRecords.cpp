#include "shell/StartUpRecords.h"

#include <cstddef>

#include "records/StartUp.h"

namespace quorvane {

bool loadStartUpRecords(RecordsAccess& access, BusyPointer& busy, const StartUpCommand& command,
                        SessionRecords& records) {
    busy.showBusy();
    const StartUpResult result = startUp(access, command.names, command.programFolder);
    busy.showIdle();

    for (std::size_t i = 0; i < result.messages.size(); ++i) {
        const FileNotice& notice = result.messages[i];
        // The message that ends the program is an error; the ones before it (a read-only file) warn.
        const bool ends = result.endProgram && i + 1 == result.messages.size();
        access.dialogs().message(notice.text, notice.title.empty() ? kStartUpMessageTitle : notice.title,
                                 DialogButtons::Ok, ends ? DialogIcon::Critical : DialogIcon::Warning);
    }
    if (result.endProgram) return false;
    records.takeStartUpContext(result.context);
    return true;
}

}  // namespace quorvane
