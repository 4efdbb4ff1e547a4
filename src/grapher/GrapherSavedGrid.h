#pragma once

#include <QObject>
#include <string>

#include "grapher/SavedGridRecord.h"

namespace quorvane {

class Dialogs;
class EGRectGraph;
class FileSystem;
class GrapherZoom;

// The saved grid of one Grapher window: File > "&Save..." writes the window into its record and the
// record into the chosen file; a window opened from a file rebuilds itself from the record. The
// window keeps its record, so the fields it does not use (the reserved bytes) are written back as
// they were read. It lives as a child of the screen and goes with it.
class GrapherSavedGrid : public QObject {
    Q_OBJECT

public:
    // savedWorkPath is the session's path of the last Open or Save dialog, where the next one starts.
    GrapherSavedGrid(EGRectGraph& screen, GrapherZoom& zoom, Dialogs& dialogs, FileSystem& files,
                     std::string& savedWorkPath);

    // The window as the record keeps it: the grid's scale and zoom state, every row listed again in
    // its slot and re-plotted, the half-typed equation back in the box with the pointer at its end.
    // The screen was made for the record's grid.
    void restore(const SavedGridRecord& record);

    // File > "&Save...": asks for a name, writes the file and says how it went. A file that cannot be
    // written is reported with the system's reason, and the window's record stays as it was.
    void save();

    const SavedGridRecord& record() const { return record_; }

private:
    EGRectGraph& screen_;
    GrapherZoom& zoom_;
    Dialogs& dialogs_;
    FileSystem& files_;
    std::string& savedWorkPath_;
    SavedGridRecord record_;
};

}  // namespace quorvane
