/*
 * Reads and writes List files. readListFile takes lines in pairs, a path and then a title, from a
 * size-limited text reader and adds them to a RecordsList. writeListFile turns the list back into
 * alternating path and title lines for FileSystem::writeTextFile.
 */
#include "records/ListFile.h"

#include <vector>

namespace quorvane {

namespace {

bool isEmptyLine(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

ListReadResult readListFile(FileSystem& files, const std::string& path, RecordsList& list) {
    TextOpenResult opened = files.openText(path, kListFileLimits);
    if (!opened.status.ok()) {
        return {false,
                "File " + path + " could not be opened for input as a text file:  " + opened.status.text};
    }
    TextLineReader& reader = *opened.reader;
    // Reading stops as soon as list.full() is true, so any further pairs in the file are left
    // unread rather than treated as an error.
    while (!list.full() && !reader.atEnd()) {
        std::string entryPath;
        std::string title;
        FileStatus status = reader.readLine(entryPath);
        // A path read as the very last line gets no title read, so its title stays empty.
        if (status.ok() && !reader.atEnd()) status = reader.readLine(title);
        if (!status.ok()) {
            list.clearAfterLast();
            return {false, "Line Input failed on file " + path + ":  " + status.text};
        }
        // Both lines of the pair are already consumed, so skipping a blank path keeps the
        // following pairs aligned.
        if (isEmptyLine(entryPath)) continue;
        list.append(entryPath, title);
    }
    list.clearAfterLast();
    return {true, ""};
}

FileStatus writeListFile(FileSystem& files, const std::string& path, const RecordsList& list) {
    std::vector<std::string> lines;
    // Indexes run from 0 through lastIndex() inclusive, two lines per entry in list order.
    for (int i = 0; i <= list.lastIndex(); ++i) {
        lines.push_back(list.entry(i).path);
        lines.push_back(list.entry(i).title);
    }
    return files.writeTextFile(path, lines);
}

}  // namespace quorvane
