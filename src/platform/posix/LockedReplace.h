#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/posix/FileStatus.h"

namespace quorvane {

class FileSystem;

// Replaces a saved-work file whole. An existing file is held under the whole-file write lock while it
// is replaced, so a station writing it at the same moment, or a file this user may not write, refuses
// the save; a longer file keeps nothing past the new bytes, and a write that fails leaves the old file
// as it was.
FileStatus ReplaceFileHoldingLock(FileSystem& files, const std::string& path,
                                  std::span<const std::uint8_t> bytes);

}  // namespace quorvane
