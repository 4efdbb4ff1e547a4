/*
 * Writes command results as compact JSON with the tool's own rules for reals and strings.
 * PrintJson walks an ordered_json tree through Write. Write quotes keys and strings after JsonText
 * has escaped invalid UTF-8 bytes, and prints reals through WriteReal. JsonReal rounds a float to
 * the nine digits that WriteReal then reproduces on its first try. UsageError records exit code 2
 * on the CommandIo that is passed along.
 */
#include "cli/support/CommandIo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;

// Length of the valid UTF-8 sequence starting at bytes[i], or 0 when the byte there does not start one
// (overlong forms, surrogates and code points over U+10FFFF are not valid).
std::size_t ValidSequenceLength(const std::string& bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The narrowed second-byte ranges exclude overlong forms (E0, F0), surrogates (ED) and code
    // points above U+10FFFF (F4); for example, E0 80 80 fails because 80 is below A0.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    // C0 and C1 could start only overlong two-byte forms, so they fall to the else branch, as do
    // F5 to FF and lone continuation bytes 80 to BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so its lead byte and then each
    // remaining byte are escaped one by one.
    if (i + length > bytes.size()) return 0;
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return length;
}

void WriteQuoted(std::ostream& out, const std::string& text) {
    std::string q = "\"";
    // Escaping runs after JsonText, so the backslash of a \xHH escape is itself doubled. Byte 0xFF
    // is written as \\xff in the JSON and reads back as the four characters \xff.
    for (unsigned char c : JsonText(text)) {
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
    out << q << '"';
}

// %.9g, or more digits when a double needs them to read back the same (so a real from JsonReal
// prints exactly the 9 significant digits the tool has always printed, and a whole value has no ".0").
void WriteReal(std::ostream& out, double real) {
    if (!std::isfinite(real)) {
        out << "null";
        return;
    }
    // Both +0 and -0 compare equal to 0.0, so -0 prints as 0.
    if (real == 0.0) {
        out << '0';
        return;
    }
    char buf[40];
    // Tries 9 to 17 significant digits and stops at the first that reads back equal; 17 always
    // suffices for a double. For example, 0.1 reads back at 9 digits, while 0.123456789012 needs
    // 12.
    for (int precision = 9; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, real);
        if (std::strtod(buf, nullptr) == real) break;
    }
    out << buf;
}

void Write(std::ostream& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            out << '{';
            bool first = true;
            // ordered_json keeps insertion order, so keys come out in the order they were added.
            for (const auto& [key, item] : value.items()) {
                if (!first) out << ',';
                first = false;
                WriteQuoted(out, key);
                out << ':';
                Write(out, item);
            }
            out << '}';
            break;
        }
        case Json::value_t::array: {
            out << '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out << ',';
                first = false;
                Write(out, item);
            }
            out << ']';
            break;
        }
        case Json::value_t::string:
            WriteQuoted(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::boolean:
            out << (value.get<bool>() ? "true" : "false");
            break;
        case Json::value_t::number_integer:
            out << value.get<std::int64_t>();
            break;
        case Json::value_t::number_unsigned:
            out << value.get<std::uint64_t>();
            break;
        case Json::value_t::number_float:
            WriteReal(out, value.get<double>());
            break;
        default:  // null, discarded, binary
            out << "null";
    }
}

}  // namespace

void PrintJson(CommandIo& io, const nlohmann::ordered_json& value) {
    Write(io.out, value);
    io.out << '\n';
    // Flushed after each value so that the printed value reaches the stream before the command
    // goes on.
    io.out.flush();
}

// Rounds by printing nine significant digits and parsing them back as a double, so the stored
// double equals that decimal text. For example, 0.1f becomes 0.100000001, which WriteReal then
// prints at its first nine-digit attempt.
nlohmann::ordered_json JsonReal(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Returns the integer 0, so -0.0f is printed through the integer case as 0.
    if (value == 0.0f) return 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return std::strtod(buf, nullptr);
}

// Walks the bytes once, copying each valid sequence whole and replacing every other byte with
// \xHH, so valid input comes back unchanged. For example, 'a', 0xC3, 'b' gives a\xc3b, because 'b'
// cannot follow the lead byte C3.
std::string JsonText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = ValidSequenceLength(bytes, i);
        if (length == 0) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(bytes[i]));
            text += buf;
            ++i;
        } else {
            text.append(bytes, i, length);
            i += length;
        }
    }
    return text;
}

// Only writes the message and sets the code, overwriting any earlier exitCode; it does not end the
// command.
void UsageError(CommandIo& io, const std::string& message) {
    io.err << message << '\n';
    io.exitCode = 2;
}

}  // namespace quorvane
