/*
 * Turns a short text into the scrambled byte array the header lays out, and reads it back.
 * scramble draws the shift and the filler counts from the given Random. unscramble needs no
 * randomness, because those values are stored in the first three bytes.
 */
#include "records/Scrambler.h"

#include <algorithm>

namespace quorvane {

namespace {

// Scales next() across the high - low + 1 values; the clamp pins any result outside the range to
// its nearest end.
int draw(Random& random, int low, int high) {
    int value = low + static_cast<int>(random.next() * (high - low + 1));
    return std::clamp(value, low, high);
}

}  // namespace

std::vector<std::uint8_t> Scrambler::scramble(const std::string& text, Random& random) {
    const int length = static_cast<int>(std::min(text.size(), kMaxTextLength));
    const int shift = draw(random, kMinShift, kMaxShift);
    const int fillers = draw(random, kMinFiller, kMaxFiller);
    // A[0] is a placeholder here and is set to the last index once every byte is in.
    std::vector<std::uint8_t> a(1, 0);
    a.push_back(static_cast<std::uint8_t>(length + kOffset));
    a.push_back(static_cast<std::uint8_t>(shift + kOffset));
    a.push_back(static_cast<std::uint8_t>(fillers + kOffset));
    auto filler = [&] { return static_cast<std::uint8_t>(draw(random, kMinFillerByte, kMaxFillerByte)); };
    for (int i = 0; i < fillers; ++i)
        a.push_back(filler());
    for (int p = length; p >= 1; --p) {
        int code = static_cast<std::uint8_t>(text[static_cast<std::size_t>(p - 1)]);
        // For example, with shift 5 the text "AB" stores 'B' (66) at position 2 as 73, then 'A'
        // (65) at position 1 as 71.
        a.push_back(static_cast<std::uint8_t>((shift + code + p) % 256));
        a.push_back(filler());
    }
    const int trailing = draw(random, kMinFiller, kMaxFiller);
    for (int i = 0; i < trailing; ++i)
        a.push_back(filler());
    a[0] = static_cast<std::uint8_t>(a.size() - 1);
    return a;
}

std::string Scrambler::unscramble(std::span<const std::uint8_t> field) {
    const int m = static_cast<int>(field.size());
    if (m < 3) return {};
    auto at = [&](int i) { return static_cast<int>(field[static_cast<std::size_t>(i - 1)]); };  // A[i]
    const int length = at(1) - kOffset;
    const int shift = at(2) - kOffset;
    const int fillers = at(3) - kOffset;
    // An all-zero field fails here because its length reads as -37, and a field too short for its
    // character bytes also reads as empty.
    if (length < 0 || length > static_cast<int>(kMaxTextLength) || shift < kMinShift || shift > kMaxShift ||
        fillers < kMinFiller || fillers > kMaxFiller || 3 + fillers + 2 * length > m) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), ' ');
    int pos = 4 + fillers;
    for (int p = length; p >= 1; --p, pos += 2) {
        int code = ((at(pos) - shift - p) % 256 + 256) % 256;
        text[static_cast<std::size_t>(p - 1)] = static_cast<char>(code);
    }
    return text;
}

}  // namespace quorvane
