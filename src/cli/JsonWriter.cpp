/*
 * Turns each added value into JSON text once, when it is added. addRaw stores that text under its
 * key, and str joins the stored pairs into an indented object.
 */
#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace quorvane {

// A repeated key replaces its earlier text in place and keeps the key's first position. The lookup
// is a linear scan, so adding n keys costs up to n squared comparisons.
void JsonWriter::addRaw(const std::string& key, const std::string& json) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = json;
            return;
        }
    }
    entries_.emplace_back(key, json);
}

void JsonWriter::add(const std::string& key, const std::string& value) {
    addRaw(key, quote(value));
}
void JsonWriter::add(const std::string& key, std::int64_t value) {
    addRaw(key, std::to_string(value));
}
void JsonWriter::add(const std::string& key, float value) {
    addRaw(key, real(value));
}
void JsonWriter::add(const std::string& key, bool value) {
    addRaw(key, value ? "true" : "false");
}

std::string JsonWriter::str() const {
    std::string s = "{";
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        // Each pair goes on its own line, indented by two spaces; a writer with no keys gives "{"
        // then a newline, "}" and a newline.
        s += k == 0 ? "\n  " : ",\n  ";
        s += quote(entries_[k].first) + ": " + entries_[k].second;
    }
    return s + "\n}\n";
}

std::string JsonWriter::quote(const std::string& text) {
    std::string s = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    s += buf;
                } else {
                    s += static_cast<char>(c);
                }
        }
    }
    return s + "\"";
}

std::string JsonWriter::real(float value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0.0f) return "0";  // no "-0"
    char buf[32];
    // Nine significant digits are enough for any float to read back the same; for example, 0.1f
    // prints as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return buf;
}

}  // namespace quorvane
