#pragma once

#include "platform/posix/FileSystem.h"

namespace quorvane {

// The file layer on Linux. The exclusive open takes an open-file-description write lock over the whole
// file (fcntl F_OFD_SETLK): it belongs to this open file alone, so closing some other descriptor of the
// same file elsewhere in the process does not drop it, and network shares carry it as a POSIX lock.
//
// Files written whole (createFile, replaceFile, writeTextFile) are first written to a hidden file beside
// them, "." + name + ".tmp-" + three numbers, then renamed. Such a file left by a process killed halfway
// is removed by the next write of the same name once it has not changed for kStaleTempSeconds.
class PosixFileSystem : public FileSystem {
public:
    static constexpr long kStaleTempSeconds = 600;

    bool exists(const std::string& path) override;
    LengthResult length(const std::string& path) override;
    bool isReadOnly(const std::string& path) override;
    OpenResult open(const std::string& path, OpenMode mode) override;
    FileStatus createFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
    FileStatus replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
    TextOpenResult openText(const std::string& path, TextLimits limits = {}) override;
    FileStatus writeTextFile(const std::string& path, const std::vector<std::string>& lines) override;
    ReadResult readFile(const std::string& path, std::size_t maxBytes) override;
    FileStatus writeFileDurably(const std::string& path, std::span<const std::uint8_t> bytes) override;
    FileStatus removeFile(const std::string& path) override;
    std::string resolvedPath(const std::string& path) override;
};

}  // namespace quorvane
