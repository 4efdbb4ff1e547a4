// Feeds arbitrary bytes to the List file reader, into an empty list and into one that is nearly full.
// Checked: at most eleven entries, none with an empty path, and a list written back reads back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/posix/PosixFileSystem.h"
#include "records/ListFile.h"
#include "records/RecordsList.h"

using namespace quorvane;
using fuzzing::Require;

namespace {

bool sameEntries(const RecordsList& a, const RecordsList& b) {
    if (a.lastIndex() != b.lastIndex()) return false;
    for (int i = 0; i <= a.lastIndex(); ++i) {
        if (a.entry(i).path != b.entry(i).path || a.entry(i).title != b.entry(i).title) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PosixFileSystem files;
    static const std::string path = fuzzing::ScratchFile("list.zox");
    static const std::string again = fuzzing::ScratchFile("again.zox");
    fuzzing::WriteScratchFile(path, std::span<const std::uint8_t>(data, size));

    for (int already : {0, 9}) {
        RecordsList list;
        for (int i = 0; i < already; ++i)
            list.append("/srv/class" + std::to_string(i) + ".zog", "Class " + std::to_string(i));
        const ListReadResult read = readListFile(files, path, list);
        Require(read.ok || !read.message.empty());
        Require(list.lastIndex() <= RecordsList::kMaxIndex);
        for (int i = 0; i <= list.lastIndex(); ++i)
            Require(list.entry(i).path.find_first_not_of(' ') != std::string::npos);
        if (!read.ok) continue;

        Require(writeListFile(files, again, list).ok());
        RecordsList back;
        Require(readListFile(files, again, back).ok);
        Require(sameEntries(list, back));
    }
    return 0;
}
