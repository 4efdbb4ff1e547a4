#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "records/AnsiText.h"
#include "records/RecordBytes.h"

namespace quorvane {

// A fixed-length text field of N bytes: left-aligned and blank-padded once set, zero bytes while it
// has never been set. Keeps its bytes exactly as read, so reading and writing a record changes nothing.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t size = N;

    // Takes UTF-8; stores it in the ANSI code page, cut to N bytes and padded with blanks.
    void set(const std::string& utf8) { setAnsi(utf8ToAnsi(utf8)); }
    void setAnsi(const std::string& ansi) {
        bytes_.fill(' ');
        std::copy_n(ansi.begin(), std::min(ansi.size(), N), bytes_.begin());
    }
    void setBlank() { bytes_.fill(' '); }
    void setZero() { bytes_.fill(0); }

    // The text as UTF-8 with trailing blanks (and the zero bytes of a field never set) removed.
    std::string text() const { return ansiToUtf8(trimmedAnsi()); }
    std::string trimmedAnsi() const {
        std::size_t end = N;
        while (end > 0 && (bytes_[end - 1] == ' ' || bytes_[end - 1] == 0))
            --end;
        return std::string(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    const std::array<std::uint8_t, N>& bytes() const { return bytes_; }
    std::array<std::uint8_t, N>& bytes() { return bytes_; }

    void readFrom(const RecordBytes& record, std::size_t offset) { getBytes(record, offset, bytes_); }
    void writeTo(RecordBytes& record, std::size_t offset) const { putBytes(record, offset, bytes_); }

    bool operator==(const FixedText&) const = default;

private:
    std::array<std::uint8_t, N> bytes_{};
};

}  // namespace quorvane
