#pragma once

#include "TemporaryFolder.h"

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

// The shell's tests name files in folders of their own: the folders on the way are made.
class TempFolder : public TemporaryFolder {
public:
    TempFolder() : TemporaryFolder("quorvane-shell") {}
    std::string file(const std::string& relative) const { return fileInNewFolders(relative); }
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
