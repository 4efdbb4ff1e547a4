#include "grapher/GridCommands.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "grapher/SavedGridFile.h"
#include "platform/posix/PosixFileSystem.h"

namespace quorvane {

namespace {

constexpr const char* Usage = "usage: quorvane-cli grid show FILE\n";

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

// The shortest text that reads back as the same single; null when it is not a number.
std::string real(float value) {
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename Range, typename Show>
std::string list(const Range& values, Show show) {
    std::string s = "[";
    bool first = true;
    for (const auto& v : values) {
        if (!first) s += ", ";
        s += show(v);
        first = false;
    }
    return s + "]";
}

std::string integer(std::int16_t v) {
    return std::to_string(v);
}

// The scale fields as "key": value lines at the given indent.
void writeScale(std::ostream& out, const SavedGridScale& s, const std::string& indent) {
    out << indent << "\"piFlags\": " << list(s.piFlags, integer) << ",\n";
    out << indent << "\"XMin\": " << real(s.XMin) << ",\n";
    out << indent << "\"XMax\": " << real(s.XMax) << ",\n";
    out << indent << "\"YMin\": " << real(s.YMin) << ",\n";
    out << indent << "\"YMax\": " << real(s.YMax) << ",\n";
    out << indent << "\"centreX\": " << real(s.centreX) << ",\n";
    out << indent << "\"centreY\": " << real(s.centreY) << ",\n";
    out << indent << "\"XMinText\": " << quoted(WithoutTrailingBlanks(s.XMinText)) << ",\n";
    out << indent << "\"XMaxText\": " << quoted(WithoutTrailingBlanks(s.XMaxText)) << ",\n";
    out << indent << "\"YMinText\": " << quoted(WithoutTrailingBlanks(s.YMinText)) << ",\n";
    out << indent << "\"YMaxText\": " << quoted(WithoutTrailingBlanks(s.YMaxText));
}

void writeRecord(std::ostream& out, const SavedGridRecord& r) {
    out << "{\n";
    out << "  \"gridNumber\": " << r.gridNumber << ",\n";
    out << "  \"graphCount\": " << r.graphCount << ",\n";
    out << "  \"zoomState\": " << r.zoomState << ",\n";
    out << "  \"centreShown\": " << r.centreShown << ",\n";
    out << "  \"lastMessage\": " << r.lastMessage << ",\n";
    out << "  \"zoomSaved\": " << r.zoomSaved << ",\n";
    writeScale(out, r.scale, "  ");
    out << ",\n";
    out << "  \"equationText\": " << quoted(WithoutTrailingBlanks(r.equationText)) << ",\n";
    out << "  \"rowSlot\": " << list(r.rowSlot, integer) << ",\n";
    out << "  \"rowEquation\": " << list(r.rowEquation, [](const std::string& e) {
        return quoted(WithoutTrailingBlanks(e));
    }) << ",\n";
    out << "  \"preZoom\": {\n";
    writeScale(out, r.preZoom, "    ");
    out << "\n  }\n}\n";
}

}  // namespace

int runGridCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    if (args.size() != 2 || args[0] != "show") {
        err << Usage;
        return 2;
    }
    const std::string& path = args[1];
    PosixFileSystem files;
    const SavedGridReadResult read = ReadSavedGrid(files, path);
    switch (read.status) {
        case SavedGridReadStatus::Ok:
            writeRecord(out, read.record);
            return 0;
        case SavedGridReadStatus::NotSavedGrid:
            err << NotSavedGridMessage(path) << "\n";
            return 1;
        case SavedGridReadStatus::Damaged:
            err << NotSavedGridMessage(path) << "\n(" << read.reason << ")\n";
            return 1;
        case SavedGridReadStatus::Unreadable:
            break;
    }
    err << OpenFailedMessage(path, read.reason) << "\n";
    return 1;
}

}  // namespace quorvane
