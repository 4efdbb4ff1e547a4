#pragma once

#include <string>

#include "platform/posix/FileSystem.h"
#include "records/SectionIndex.h"

namespace quorvane {

// Creates a new Records file of 45 records whose record 1 takes the passwords and sound settings of the
// given record 1. The file appears whole or not at all, and an existing file is never replaced.
FileStatus createRecordsFile(FileSystem& files, const std::string& path, const SectionIndex& sourceRecord1);

// Record 1 of a file made from no other: blank passwords, sound on and switchable.
SectionIndex freshRecord1();

}  // namespace quorvane
