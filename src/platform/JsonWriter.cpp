/*
 * Writes JSON tokens to the stream as the calls arrive, using a stack of per-container flags to
 * place the commas. beginObject and beginArray push a flag, and endObject and endArray pop it.
 * Every key and value first goes through beforeValue, which writes a comma unless the item is
 * first in its container or follows a key. Calls must nest begin and end in pairs and give each
 * object member a key then a value, since the writer keeps no record of which kind of container is
 * open.
 */
#include "platform/JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace quorvane {

void JsonWriter::beforeValue() {
    // The key already wrote the comma and cleared the flag, so the value after the colon writes
    // nothing here.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At top level, with no container open, no comma is ever written.
    if (!first_.empty()) {
        if (!first_.back()) out_ << ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ << '{';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    first_.pop_back();
    out_ << '}';
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ << '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    first_.pop_back();
    out_ << ']';
    return *this;
}

JsonWriter& JsonWriter::key(const std::string& name) {
    beforeValue();
    out_ << quoted(name) << ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(const std::string& text) {
    beforeValue();
    out_ << quoted(text);
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    beforeValue();
    out_ << number;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_ << (flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::value(float real) {
    // Going through null() keeps the comma handling for values that are not finite.
    if (!std::isfinite(real)) return null();
    beforeValue();
    // -0.0f compares equal to 0, so both signed zeros print as "0".
    if (real == 0.0f) {
        out_ << '0';
        return *this;
    }
    char buf[32];
    // For example, 0.1f prints as "0.100000001".
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(real));
    out_ << buf;
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ << "null";
    return *this;
}

std::string JsonWriter::quoted(const std::string& text) {
    std::string q = "\"";
    // Reading bytes as unsigned keeps those above 0x7F out of the control branch, so UTF-8 text is
    // copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                q += "\\\"";
                break;
            case '\\':
                q += "\\\\";
                break;
            case '\n':
                q += "\\n";
                break;
            case '\r':
                q += "\\r";
                break;
            case '\t':
                q += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    q += buf;
                } else {
                    q += static_cast<char>(c);
                }
        }
    }
    return q + "\"";
}

}  // namespace quorvane
