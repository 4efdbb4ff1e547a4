#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "cli/support/CommandIo.h"
#include "platform/posix/FileSystem.h"

namespace quorvane {

struct ListConvertOptions {
    std::string source;  // an old format List file (.rex)
    std::string target;  // the new List file, which must not exist yet
};

// `list show FILE`: the entries of a List file as JSON (index, group, path, title, the line the lists
// show for it, and whether its Records file is there). A file that cannot be read: exit 1, the message
// on err.
void RunListShow(const std::string& path, FileSystem& files, CommandIo& io);

// `list convert OLD NEW`: converts an old format List file into a List file and prints its entries. A
// source that cannot be read, or a target that cannot be made (an existing file is never replaced): exit
// 1, the message on err.
void RunListConvert(const ListConvertOptions& options, FileSystem& files, CommandIo& io);

// quorvane-cli list show | convert, on the real files.
void AddListCommands(CLI::App& app, CommandIo& io);
// The same on the given files (which must outlive app).
void AddListCommands(CLI::App& app, CommandIo& io, FileSystem& files);

}  // namespace quorvane
