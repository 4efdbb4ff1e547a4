/*
 * Reads the earlier List format, one entry per line. readOldListFile takes lines through a
 * size-limited reader and skips blank ones. It passes each remaining line to splitOldListLine,
 * which cuts it into a path and a title at the first blank after the first dot.
 */
#include "records/OldListFile.h"

namespace quorvane {

namespace {

// Only spaces count as blanks, and an all-blank text gives an empty string.
std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

RecordsList::Entry splitOldListLine(const std::string& line) {
    const auto dot = line.find('.');
    // Searching from the dot keeps earlier blanks in the path: "My Games/a.zog Best" splits into
    // "My Games/a.zog" and "Best".
    const auto blank = line.find(' ', dot == std::string::npos ? 0 : dot);
    // With no blank after the dot, the whole line, untrimmed, is the path.
    if (blank == std::string::npos) return {line, ""};
    return {line.substr(0, blank), trimBlanks(line.substr(blank + 1))};
}

OldListRead readOldListFile(FileSystem& files, const std::string& path) {
    OldListRead result;
    TextOpenResult opened = files.openText(path, kOldListFileLimits);
    if (!opened.status.ok()) {
        result.message =
            "File " + path + " could not be opened for input as a text file:  " + opened.status.text;
        return result;
    }
    TextLineReader& reader = *opened.reader;
    // Stops after kMaxIndex + 1 entries and leaves the rest of the file unread.
    while (result.entries.size() < static_cast<std::size_t>(RecordsList::kMaxIndex + 1) && !reader.atEnd()) {
        std::string line;
        const FileStatus status = reader.readLine(line);
        if (!status.ok()) {
            // Entries taken before the failure stay in the result, but ok stays false.
            result.message = "Line Input failed on file " + path + ":  " + status.text;
            return result;
        }
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        RecordsList::Entry entry = splitOldListLine(line);
        // A line with no dot that starts with a blank splits at index 0, giving an empty path, so
        // it is skipped.
        if (entry.path.find_first_not_of(' ') == std::string::npos) continue;
        result.entries.push_back(std::move(entry));
    }
    result.ok = true;
    return result;
}

}  // namespace quorvane
