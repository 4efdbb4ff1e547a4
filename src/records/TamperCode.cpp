#include "records/TamperCode.h"

#include <algorithm>
#include <string>

#include "records/Scrambler.h"

namespace quorvane {

namespace {

// Distinct odd weights for every position, different for columns and rows, so that moving a glob,
// swapping two globs or swapping a column with a row all change the sum.
std::uint32_t columnWeight(std::uint32_t entry) {
    return 97 + 14 * entry;
}
std::uint32_t rowWeight(std::uint32_t entry) {
    return 193 + 22 * entry;
}

}  // namespace

std::uint32_t checkValue(const GlobGameRecord& record) {
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i < GlobGameRecord::kGlobEntries; ++i) {
        sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(record.globX[i])) * columnWeight(i + 1);
        sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(record.globY[i])) * rowWeight(i + 1);
    }
    for (const auto& shot : record.shot) {
        for (std::uint8_t c : shot.bytes())
            sum += c;
    }
    return sum;
}

void storeTamperCode(GlobGameRecord& record, Random& random) {
    auto scrambled = Scrambler::scramble(std::to_string(checkValue(record)), random);
    record.checksumText.fill(0);
    // A[1..36]: the scrambled form without its length byte A[0].
    std::size_t n = std::min(record.checksumText.size(), scrambled.size() - 1);
    std::copy_n(scrambled.begin() + 1, n, record.checksumText.begin());
}

bool passesTamperTest(const GlobGameRecord& record) {
    std::string text = Scrambler::unscramble(record.checksumText);
    if (text.empty() || text.size() > 10) return false;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value == checkValue(record);
}

}  // namespace quorvane
