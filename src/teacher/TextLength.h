#pragma once

#include <cstddef>
#include <string>

namespace quorvane {

// Lengths of UTF-8 texts in characters, as a text box with a maximum length counts them (each character
// is one byte once it is stored in a Records file).
inline std::size_t characterCount(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

inline std::string firstCharacters(const std::string& utf8, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && count++ == limit)
            return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace quorvane
