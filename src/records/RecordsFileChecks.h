#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/FileNotice.h"
#include "records/GamesRecordsFile.h"
#include "records/RecordsAccess.h"
#include "records/SoundSettings.h"

namespace quorvane {

struct TitleRead {
    bool ok = false;
    std::string title;    // trailing blanks removed
    SoundSettings sound;  // when asked for
    std::string failure;  // the message that ends the program when not ok
};

// Reads record 1 through a shared open and gives the file's title; with takeSound also its sound settings.
TitleRead readRecordsTitle(RecordsAccess& access, const std::string& path, bool takeSound);

struct GamesFileCheck {
    bool ok = false;
    GamesRecordsFile file;
    std::vector<FileNotice> notices;  // to show in order (the read-only notice)
    std::string failure;              // the message that ends the program when not ok
};

// The start-up check of the games' Records file: it must exist; a read-only file is announced and
// flagged; then its title and sound settings are read.
GamesFileCheck openCurrentRecordsFile(RecordsAccess& access, const std::string& path);

struct TeacherFileCheck {
    bool ok = false;
    bool readOnly = false;
    std::vector<FileNotice> notices;
    std::string failure;
};

// The check of a Records file chosen for Teacher Options: it must exist; a read-only one is announced.
TeacherFileCheck checkTeacherOptionsFile(FileSystem& files, const std::string& path);

}  // namespace quorvane
