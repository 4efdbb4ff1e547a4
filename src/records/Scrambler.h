#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace quorvane {

// Hides a short text among random filler bytes (used for the tamper code of stored Zoglets games).
// The scrambled form A[0..n]: A[1] = length + K, A[2] = shift + K, A[3] = filler count F + K, F filler
// bytes, then the characters from last to first, each as (shift + code + position) mod 256 followed by a
// filler byte, then 1..4 trailing filler bytes; A[0] is the index of the last byte written.
// A text of 25 characters takes at most 61 bytes.
class Scrambler {
public:
    static constexpr int kOffset = 37;  // K
    static constexpr int kMinShift = 3, kMaxShift = 12;
    static constexpr int kMinFiller = 1, kMaxFiller = 4;
    static constexpr int kMinFillerByte = 33, kMaxFillerByte = 250;
    static constexpr std::size_t kMaxTextLength = 25;

    // The whole array A[0..n]; a field stores A[1..n] from its first byte on.
    static std::vector<std::uint8_t> scramble(const std::string& text, Random& random);
    // Reads a stored field (A[1..m]); an all-zero field, or one that does not hold a scrambled text,
    // reads as an empty text.
    static std::string unscramble(std::span<const std::uint8_t> field);
};

}  // namespace quorvane
