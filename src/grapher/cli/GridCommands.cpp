/*
 * Reads a saved grid file and prints its record as JSON, and registers the "grid show" subcommand
 * that drives it. ShowSavedGrid reads the file through PosixFileSystem and builds one ordered Json
 * object with recordJson. In that object the current scale's fields sit at the top level and the
 * pre-zoom scale is nested under preZoom. The object is printed with its own writer, so texts and
 * single-precision reals keep a fixed form. AddGridCommands parses the command line and calls
 * ShowSavedGrid only when exactly one FILE follows "show".
 */
#include "grapher/cli/GridCommands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

#include "cli/support/CommandLine.h"
#include "grapher/SavedGridFile.h"
#include "platform/posix/PosixFileSystem.h"

namespace quorvane {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Usage = "usage: quorvane-cli grid show FILE";

// A saved grid is shown a field a line: objects open over lines, lists stay on one line.

// Texts are ANSI: bytes above 127 are shown as the Latin-1 letters they stand for.
std::string quoted(const std::string& text) {
    std::string s = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            s += buffer;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

// Reals of the record are singles: the shortest text that reads back as the same single.
std::string real(double value) {
    // JSON has no form for infinities or NaN, so they print as null.
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    // Narrowing to float before to_chars gives the shortest digits for the single. A stored 0.1f
    // prints as 0.1, not as the double's longer expansion.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

// Each object key goes on its own line, one step deeper than its brace. Arrays stay inline with ",
// " between items, and an object inside an array keeps the array's indent.
void write(std::ostream& out, const Json& value, const std::string& indent) {
    switch (value.type()) {
        case Json::value_t::object: {
            out << "{\n";
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out << ",\n";
                first = false;
                out << indent << "  " << quoted(key) << ": ";
                write(out, item, indent + "  ");
            }
            out << "\n" << indent << "}";
            break;
        }
        case Json::value_t::array: {
            out << "[";
            bool first = true;
            for (const auto& item : value) {
                if (!first) out << ", ";
                first = false;
                write(out, item, indent);
            }
            out << "]";
            break;
        }
        case Json::value_t::string:
            out << quoted(value.get_ref<const std::string&>());
            break;
        // Floats go through real; integers, booleans and null use the library's own dump.
        case Json::value_t::number_float:
            out << real(value.get<double>());
            break;
        default:
            out << value.dump();
    }
}

Json scaleJson(const SavedGridScale& s) {
    Json json = Json::object();
    json["piFlags"] = s.piFlags;
    json["XMin"] = s.XMin;
    json["XMax"] = s.XMax;
    json["YMin"] = s.YMin;
    json["YMax"] = s.YMax;
    json["centreX"] = s.centreX;
    json["centreY"] = s.centreY;
    // Texts are trimmed of trailing blanks, so any padding they carry stays out of the output.
    json["XMinText"] = WithoutTrailingBlanks(s.XMinText);
    json["XMaxText"] = WithoutTrailingBlanks(s.XMaxText);
    json["YMinText"] = WithoutTrailingBlanks(s.YMinText);
    json["YMaxText"] = WithoutTrailingBlanks(s.YMaxText);
    return json;
}

Json recordJson(const SavedGridRecord& r) {
    Json json = Json::object();
    json["gridNumber"] = r.gridNumber;
    json["graphCount"] = r.graphCount;
    json["zoomState"] = r.zoomState;
    json["centreShown"] = r.centreShown;
    json["lastMessage"] = r.lastMessage;
    json["zoomSaved"] = r.zoomSaved;
    // The current scale's fields are merged into the record's top level, while the pre-zoom scale
    // stays nested. Because the Json keeps insertion order, they print between zoomSaved and
    // equationText.
    const Json scale = scaleJson(r.scale);
    for (const auto& [key, item] : scale.items())
        json[key] = item;
    json["equationText"] = WithoutTrailingBlanks(r.equationText);
    json["rowSlot"] = r.rowSlot;
    Json rows = Json::array();
    for (const auto& e : r.rowEquation)
        rows.push_back(WithoutTrailingBlanks(e));
    json["rowEquation"] = std::move(rows);
    json["preZoom"] = scaleJson(r.preZoom);
    return json;
}

}  // namespace

void ShowSavedGrid(const std::string& path, CommandIo& io) {
    PosixFileSystem files;
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    switch (read.status) {
        case SavedGridReadStatus::Ok:
            write(io.out, recordJson(read.record), "");
            io.out << "\n";
            io.out.flush();
            io.exitCode = 0;
            return;
        // Every status but Ok leaves the switch and ends with exit code 1. Damaged also prints the
        // reader's reason in parentheses on its own line.
        case SavedGridReadStatus::NotSavedGrid:
            io.err << NotSavedGridMessage(path) << "\n";
            break;
        case SavedGridReadStatus::Damaged:
            io.err << NotSavedGridMessage(path) << "\n(" << read.reason << ")\n";
            break;
        case SavedGridReadStatus::Unreadable:
            io.err << OpenFailedMessage(path, read.reason) << "\n";
            break;
    }
    io.exitCode = 1;
}

void AddGridCommands(CLI::App& app, CommandIo& io) {
    CLI::App* grid = app.add_subcommand("grid", "Saved grids of the grapher");
    SetUsage(*grid, Usage);
    CLI::App* show = grid->add_subcommand("show", "Prints a saved grid as JSON");
    // The option writes into *path after this function returns. The string therefore lives in a
    // shared_ptr, which the callback's by-value capture keeps alive. io is captured by reference
    // and must outlive the app.
    auto path = std::make_shared<std::string>();
    show->add_option("FILE", *path);
    // Anything but "show FILE" is answered with the usage alone.
    grid->allow_extras();
    show->allow_extras();
    grid->callback([&io, grid, show, path] {
        // Each malformed form is answered with Usage: a bare "grid" leaves show unparsed, "grid
        // show" without FILE leaves the path empty, and extra arguments remain unparsed.
        if (!show->parsed() || path->empty() || grid->remaining_size() != 0 || show->remaining_size() != 0) {
            UsageError(io, Usage);
            return;
        }
        ShowSavedGrid(*path, io);
    });
}

}  // namespace quorvane
