/*
 * Converts text between UTF-8 and the one-byte code page of Records files. Bytes below 0x80 and
 * from 0xA0 up are the code point of the same number, and bytes 0x80..0x9F go through
 * kHighControls. Decoding takes one UTF-8 sequence at a time and writes one byte, or '?', for it;
 * encoding writes one to three UTF-8 bytes per byte.
 */
#include "records/AnsiText.h"

#include <cstdint>

namespace quorvane {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the byte is unassigned.
constexpr char32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t byteToCodePoint(std::uint8_t b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = kHighControls[b - 0x80];
        return c != 0 ? c : b;  // unassigned bytes pass through as the C1 control of that number
    }
    return b;
}

char codePointToByte(char32_t c) {
    // In these two ranges the byte and the code point are the same number.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    // A C1 code point that is not in the table is what byteToCodePoint makes of an unassigned
    // byte, so it goes back to that same byte.
    if (c >= 0x80 && c <= 0x9F) return static_cast<char>(c);
    return '?';
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::string utf8ToAnsi(const std::string& utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<std::uint8_t>(utf8[i]);
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size())) {
            out.push_back('?');  // not UTF-8: a stray byte
            ++i;
            continue;
        }
        // The lead byte keeps 0x3F >> extra of its bits. For C3 A9: 0xC3 & 0x1F = 0x03, then (0x03
        // << 6) | 0x29 = 0xE9, which codePointToByte stores as byte 0xE9.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        if (!valid) {
            // Only the lead byte is consumed, so the bytes after it are examined again as leads.
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(codePointToByte(c));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string ansiToUtf8(const std::string& ansi) {
    std::string out;
    for (char ch : ansi)
        appendUtf8(out, byteToCodePoint(static_cast<std::uint8_t>(ch)));
    return out;
}

}  // namespace quorvane
