// Feeds arbitrary bytes to the reader of old format List files (.rex) and converts what it takes.
// Checked: at most eleven entries, none naming no file; every line splits into a path that starts the
// line and a title without blanks at its ends; the converted List file reads back with exactly the same
// entries; and a second conversion to the same name is refused, the file kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "records/ListFile.h"
#include "records/OldFormatConversion.h"
#include "records/OldListFile.h"
#include "records/RecordsList.h"

using namespace quorvane;
using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PosixFileSystem files;
    static const std::string source = fuzzing::ScratchFile("old.rex");
    static const std::string target = fuzzing::ScratchFile("new.zox");
    fuzzing::WriteScratchFile(source, std::span<const std::uint8_t>(data, size));

    // The split of the whole input as one line.
    const std::string line(reinterpret_cast<const char*>(data), size);
    const RecordsList::Entry split = splitOldListLine(line);
    Require(line.compare(0, split.path.size(), split.path) == 0);
    Require(split.title.empty() || (split.title.front() != ' ' && split.title.back() != ' '));

    const OldListRead read = readOldListFile(files, source);
    Require(read.ok || !read.message.empty());
    Require(read.entries.size() <= static_cast<std::size_t>(RecordsList::kMaxIndex + 1));
    for (const auto& e : read.entries)
        Require(e.path.find_first_not_of(' ') != std::string::npos);

    std::remove(target.c_str());
    const ListConversion conversion = convertListFile(files, source, target);
    Require(conversion.result.ok() == read.ok);
    if (!read.ok) return 0;
    Require(conversion.entries == read.entries);
    RecordsList back;
    Require(readListFile(files, target, back).ok);
    Require(back.size() == static_cast<int>(read.entries.size()));
    for (int i = 0; i < back.size(); ++i)
        Require(back.entry(i) == read.entries[static_cast<std::size_t>(i)]);

    Require(!convertListFile(files, source, target).result.ok());
    return 0;
}
