/*
 * Provides the list commands. show prints a List file's entries as JSON, and convert turns an old
 * List file into a new one through convertListFile and prints the entries it wrote. Both report a
 * failure as one line on err with exit 1. The public AddListCommands either uses a file system the
 * caller owns or makes a PosixFileSystem and passes it to the callbacks as keepAlive.
 */
#include "records/cli/ListCommands.h"

#include <memory>

#include "cli/support/CommandLine.h"
#include "platform/posix/PosixFileSystem.h"
#include "records/ListFile.h"
#include "records/OldFormatConversion.h"
#include "records/RecordsList.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kShowUsage = "usage: quorvane-cli list show FILE.zox";
constexpr const char* kConvertUsage = "usage: quorvane-cli list convert OLD.rex NEW.zox";

std::string listUsage() {
    return std::string("usage: quorvane-cli list show FILE.zox\n") +
           "       quorvane-cli list convert OLD.rex NEW.zox\n" +
           "exit status: 0 done, 1 failed, 2 bad arguments";
}

// These local exit codes match the 0 and 1 in the usage text.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;

// A message that already names the path is kept as it is; any other message is prefixed with "File
// <path>: ".
std::string withPath(const std::string& path, const std::string& message) {
    if (message.find(path) != std::string::npos) return message;
    return "File " + path + ": " + message;
}

Json entryJson(int index, const RecordsList::Entry& entry) {
    Json json = Json::object();
    json["index"] = index;
    json["path"] = JsonText(entry.path);
    json["title"] = JsonText(entry.title);
    return json;
}

void addListCommands(CLI::App& app, CommandIo& io, FileSystem& files,
                     const std::shared_ptr<void>& keepAlive) {
    CLI::App* list = app.add_subcommand("list", "List files: show one, convert an old one");
    SetUsage(*list, listUsage());
    // Exactly one of show or convert must follow list.
    list->require_subcommand(1);

    // The path lives in a shared string, because the option writes into it during parsing and the
    // callback reads it later.
    auto showPath = std::make_shared<std::string>();
    CLI::App* show = list->add_subcommand("show", "Prints the entries of a List file");
    SetUsage(*show, kShowUsage);
    show->add_option("FILE", *showPath)->required();
    show->callback([showPath, keepAlive, &files, &io] { RunListShow(*showPath, files, io); });

    auto convert = std::make_shared<ListConvertOptions>();
    CLI::App* convertCommand =
        list->add_subcommand("convert", "Converts an old format List file (.rex) to a List file");
    SetUsage(*convertCommand, kConvertUsage);
    convertCommand->add_option("OLD", convert->source)->required();
    convertCommand->add_option("NEW", convert->target)->required();
    convertCommand->callback([convert, keepAlive, &files, &io] { RunListConvert(*convert, files, io); });
}

}  // namespace

void RunListShow(const std::string& path, FileSystem& files, CommandIo& io) {
    RecordsList list;
    const ListReadResult read = readListFile(files, path, list);
    if (!read.ok) {
        io.err << read.message << '\n';
        io.exitCode = kExitFailed;
        return;
    }
    Json entries = Json::array();
    // lastIndex is inclusive; entry 0 is labelled Your Group and every other index Other Groups.
    for (int i = 0; i <= list.lastIndex(); ++i) {
        Json entry = entryJson(i, list.entry(i));
        entry["group"] = i == 0 ? "Your Group" : "Other Groups";
        // shown is displayTitle's form of the entry. found tests whether the path exists now, so a
        // missing listed file is reported without failing the command.
        entry["shown"] = JsonText(displayTitle(list.entry(i)));
        entry["found"] = files.exists(list.entry(i).path);
        entries.push_back(std::move(entry));
    }
    Json json = Json::object();
    json["path"] = JsonText(path);
    json["count"] = list.size();
    json["entries"] = std::move(entries);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

void RunListConvert(const ListConvertOptions& options, FileSystem& files, CommandIo& io) {
    const ListConversion conversion = convertListFile(files, options.source, options.target);
    if (!conversion.result.ok()) {
        const bool source = conversion.result.stage == ConversionResult::Stage::Source;
        io.err << withPath(source ? options.source : options.target, conversion.result.message) << '\n';
        io.exitCode = kExitFailed;
        return;
    }
    Json entries = Json::array();
    for (std::size_t i = 0; i < conversion.entries.size(); ++i)
        entries.push_back(entryJson(static_cast<int>(i), conversion.entries[i]));
    Json json = Json::object();
    json["source"] = JsonText(options.source);
    json["target"] = JsonText(options.target);
    json["created"] = true;
    json["count"] = conversion.entries.size();
    json["entries"] = std::move(entries);
    PrintJson(io, json);
    io.exitCode = kExitOk;
}

// The caller's file system must outlive the commands, since the nullptr keeps nothing alive.
void AddListCommands(CLI::App& app, CommandIo& io, FileSystem& files) {
    addListCommands(app, io, files, nullptr);
}

void AddListCommands(CLI::App& app, CommandIo& io) {
    // The owned file system is passed as keepAlive, so each callback holds it alive.
    auto files = std::make_shared<PosixFileSystem>();
    addListCommands(app, io, *files, files);
}

}  // namespace quorvane
