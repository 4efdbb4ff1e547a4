#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "records/RecordsAccess.h"
#include "records/RecordsFileCreation.h"
#include "records/SectionIndex.h"

namespace quorvane::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-shell-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        // Read-only files and folders made by a test must not stay behind.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // A folder inside this one, made if needed.
    std::string subfolder(const std::string& relative) const {
        const std::filesystem::path p = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(p);
        return p.string();
    }
    // A path inside the folder; its parent folders are made.
    std::string file(const std::string& relative) const {
        const std::filesystem::path p = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(p.parent_path());
        return p.string();
    }

private:
    std::string path_;
};

// The sound settings a test gives a new Records file.
struct FileSound {
    bool off = false;
    bool locked = false;
};

// Real Records files, List files and other files for start-up to read.
class StartUpFiles {
public:
    using Sound = FileSound;

    // A new Records file with the given title and sound settings.
    std::string recordsFile(const std::string& path, const std::string& title, Sound sound = {}) {
        SectionIndex record1 = freshRecord1();
        record1.soundOff = sound.off ? 1 : 0;
        record1.soundLocked = sound.locked ? 1 : 0;
        EXPECT_TRUE(createRecordsFile(files_, path, record1).ok()) << path;
        // The title is set the way Teacher Options sets it: record 1 rewritten under the lock.
        ScriptedDialogs dialogs;
        FakeClock clock;
        NoBusyPointer busy;
        RecordsAccess access(files_, clock, dialogs, busy);
        std::unique_ptr<RandomAccessFile> file;
        EXPECT_EQ(access.openRecordsExclusive(path, file, AccessPurpose::Change), 0);
        SectionIndex index;
        EXPECT_EQ(access.readSectionIndex(path, *file, 1, index), 0);
        index.title.set(title);
        EXPECT_EQ(access.writeSectionIndex(path, *file, 1, index), 0);
        file->close();
        return path;
    }

    static std::string bytesFile(const std::string& path, std::size_t length) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << std::string(length, '\0');
        return path;
    }

    static std::string textFile(const std::string& path, const std::vector<std::string>& lines) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << "\r\n";
        return path;
    }

    static void makeReadOnly(const std::string& path) { chmod(path.c_str(), 0444); }

private:
    PosixFileSystem files_;
};

}  // namespace quorvane::testing
