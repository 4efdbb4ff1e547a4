/*
 * Connects a grapher screen to saved-grid files. restore loads a record into the zoom, the list,
 * the box and the engine, then graphs it with the saved bounds. save asks for a path, fills a copy
 * of the kept record from the current screen and writes it. The kept record is the base of each
 * save, so any field FillSavedGrid does not set is written as it was read or last saved.
 */
#include "grapher/GrapherSavedGrid.h"

#include <optional>

#include "grapher/EGRectGraph.h"
#include "grapher/GrapherZoom.h"
#include "grapher/SavedGridFile.h"
#include "grapher/SavedGridRows.h"
#include "platform/BusyPointer.h"

namespace quorvane {

GrapherSavedGrid::GrapherSavedGrid(EGRectGraph& screen, GrapherZoom& zoom, Dialogs& dialogs,
                                   FileSystem& files, std::string& savedWorkPath)
    : QObject(&screen),
      screen_(screen),
      zoom_(zoom),
      dialogs_(dialogs),
      files_(files),
      savedWorkPath_(savedWorkPath) {
    record_.gridNumber = static_cast<std::int16_t>(screen.model().gridNumber());
    // The screen's Save command reaches save through this handler.
    screen_.setSaveHandler([this] { save(); });
}

void GrapherSavedGrid::restore(const SavedGridRecord& record) {
    BusyScope busy(screen_.busyPointer());
    record_ = record;
    zoom_.loadFrom(record);
    GrapherModel& model = screen_.model();
    model.RestoreRows(SavedGridRows(record));
    // Read back but shown nowhere; kept so that saving again writes it as it was.
    model.setLastMessage(record.lastMessage);
    screen_.restoreBoxText(WithoutTrailingBlanks(record.equationText));
    // The engine restarts after the saved rows are listed and before applyBounds, which graphs
    // them.
    model.StartEngine();
    zoom_.applyBounds();
    screen_.focusEquationBox();
}

void GrapherSavedGrid::save() {
    const std::optional<std::string> path = AskSavedGridPath(dialogs_, savedWorkPath_);
    if (!path) return;
    // The chosen path is kept even if the write then fails, so the next Save starts from it.
    savedWorkPath_ = *path;
    // A zoom still waiting is finished first, so the record holds the zoom as it now stands.
    zoom_.finishWaitingZoom();
    SavedGridRecord filled = record_;
    FileStatus written;
    {
        BusyScope busy(screen_.busyPointer());
        GrapherModel& model = screen_.model();
        FillSavedGrid(filled, model.gridNumber(), model.lastMessage(), model.list(), screen_.boxText(),
                      zoom_.zoom());
        written = WriteSavedGrid(files_, *path, filled);
    }
    // record_ changes only when the write succeeds; after a failure the next save starts from the
    // same base.
    if (written.ok()) record_ = filled;
    ReportSavedGridWrite(dialogs_, *path, written);
    screen_.focusEquationBox();
}

}  // namespace quorvane
