#include "records/cli/CommandSupport.h"

#include "records/RecordsFile.h"

namespace quorvane {

std::optional<std::string> CommandArgs::option(const std::string& name) const {
    auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

std::optional<CommandArgs> parseCommandArgs(const std::vector<std::string>& args,
                                            const std::set<std::string>& withValue,
                                            const std::set<std::string>& withoutValue, std::ostream& err) {
    CommandArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (withValue.count(a)) {
                if (i + 1 >= args.size()) {
                    err << "records: option " << a << " needs a value\n";
                    return std::nullopt;
                }
                parsed.options[a] = args[++i];
            } else if (withoutValue.count(a)) {
                parsed.flags.insert(a);
            } else {
                err << "records: unknown option " << a << '\n';
                return std::nullopt;
            }
        } else {
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

bool passesLengthTest(FileSystem& files, const std::string& path, std::ostream& err) {
    if (!files.exists(path)) {
        err << "File " << path << " was not found.\n";
        return false;
    }
    LengthResult length = files.length(path);
    if (!length.status.ok()) {
        err << "Opening file " << path << " failed: " << length.status.text << '\n';
        return false;
    }
    if (auto refusal = RecordsFile::lengthTestMessage(path, length.length)) {
        err << *refusal << '\n';
        return false;
    }
    return true;
}

std::optional<RecordBytes> readRecord(RecordsAccess& access, const std::string& path, int recordNumber) {
    std::unique_ptr<RandomAccessFile> file;
    if (access.openRecordsShared(path, file) != 0) return std::nullopt;
    RecordBytes bytes;
    if (access.readRawRecord(path, *file, recordNumber, bytes) != 0) return std::nullopt;
    return bytes;
}

}  // namespace quorvane
