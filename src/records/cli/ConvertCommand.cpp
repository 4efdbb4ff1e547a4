/*
 * Runs records convert, with convertRecordsFile doing the work. This code turns the result into
 * either one error line naming the file at fault or a JSON report of the new file. When the
 * converted records do not verify, it also writes a warning. The registration keeps the options in
 * a shared object that the callback captures.
 */
#include "records/cli/ConvertCommand.h"

#include "cli/support/CommandLine.h"
#include "records/OldFormatConversion.h"
#include "records/RecordsFile.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kConvertUsage = "usage: quorvane-cli records convert OLD.rec NEW.zog";

// The box's words, with the file named where they do not name it ("Permission Denied").
std::string withPath(const std::string& path, const std::string& message) {
    // A message that already names the path is left as it is; otherwise "Permission Denied" for
    // new.zog becomes "File new.zog: Permission Denied".
    if (message.find(path) != std::string::npos) return message;
    return "File " + path + ": " + message;
}

}  // namespace

void RunRecordsConvert(const RecordsConvertOptions& options, RecordsCommandEnvironment& env, CommandIo& io) {
    const RecordsConversion conversion =
        convertRecordsFile(env.files, env.random, env.hasher, options.source, options.target);
    if (!conversion.result.ok()) {
        // The failing stage picks the path the message names: the old file when the source was
        // refused, and the new file otherwise.
        const bool source = conversion.result.stage == ConversionResult::Stage::Source;
        io.err << withPath(source ? options.source : options.target, conversion.result.message) << '\n';
        io.exitCode = kExitFailed;
        return;
    }
    Json json = Json::object();
    json["source"] = JsonText(options.source);
    json["target"] = JsonText(options.target);
    json["created"] = true;
    // The size reported is the fixed Records file length, not a measurement of the new file.
    json["bytes"] = RecordsFile::kFileLength;
    json["title"] = JsonText(conversion.title);
    Json sections = Json::array();
    for (const ConvertedSection& s : conversion.sections) {
        Json section = Json::object();
        section["section"] = shortNameOf(s.section);
        section["count"] = s.count;
        section["problems"] = Json::array();
        for (const auto& p : s.problems)
            section["problems"].push_back(JsonText(p));
        sections.push_back(std::move(section));
    }
    json["sections"] = std::move(sections);
    json["verifies"] = conversion.verifies;
    PrintJson(io, json);
    // A file that does not verify still counts as made (exit 0); the JSON carries the problems,
    // and the warning goes to err.
    if (!conversion.verifies) {
        io.err << "File " << options.target << " was made, but the old file's records break rules that "
               << "records verify checks (see problems).\n";
    }
    io.exitCode = kExitOk;
}

void AddRecordsConvertCommand(CLI::App& records, CommandIo& io, RecordsCommandEnvironment& env,
                              const std::shared_ptr<void>& keepAlive) {
    // The options are shared so that the callback, which runs after parsing, can still read the
    // parsed values; keepAlive rides in the same capture.
    auto options = std::make_shared<RecordsConvertOptions>();
    CLI::App* command =
        records.add_subcommand("convert", "Converts an old format Records file (.rec) to a new Records file");
    SetUsage(*command, kConvertUsage);
    command->add_option("OLD", options->source)->required();
    command->add_option("NEW", options->target)->required();
    command->callback([options, keepAlive, &env, &io] { RunRecordsConvert(*options, env, io); });
}

}  // namespace quorvane
