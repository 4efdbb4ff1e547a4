/*
 * Parses the comma-terminated level table text and deals values from its pools. FieldReader walks
 * the text once and counts fields, so each LevelTableError can name the field at fault. parse
 * reads in a fixed order: six pool counts, pool codes until the pool data is full, seven slope
 * fractions, eight section names, six type names, then three numbers per type. In poolData_, each
 * pool holds its count of values left, then its code, then its values. deal fills a pool with a
 * shuffled range using the shared Random, and draw takes values from the pool's end, dealing again
 * once it is empty.
 */
#include "levels/LevelTable.h"

#include <charconv>
#include <vector>

#include "platform/Random.h"

namespace quorvane {

namespace {

// The pools each type's levels draw from: the table's pool counts must agree.
constexpr std::array<int, 6> PoolsUsedByType = {3, 6, 6, 9, 4, 3};
// Index 0 is empty so that TypeWords[t] lines up with the 1-based graph types.
constexpr std::array<const char*, 7> TypeWords = {
    "", "Lines", "Parabolas", "Circles", "Ellipses", "Hyperbolas like X^2/4-Y^2/9=1", "Hyperbolas like XY=4"};

std::string Broken(const std::string& what) {
    return "The level table is broken: " + what + ".";
}

// Reads the table's fields in order; each field ends at the next comma.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // The field number is counted before the search, so a missing comma reports the field that was
    // being read; any text after the last comma is never read.
    std::string_view next(const std::string& what) {
        ++number_;
        const auto comma = text_.find(',', position_);
        if (comma == std::string_view::npos)
            throw LevelTableError(Broken("field " + std::to_string(number_) + " (" + what +
                                         ") is missing: the text ends without its comma"));
        const std::string_view field = text_.substr(position_, comma - position_);
        position_ = comma + 1;
        return field;
    }

    int nextWhole(const std::string& what) {
        const std::string_view field = next(what);
        int value = 0;
        // The whole field must be consumed, so an empty field, "3x" or a leading space is
        // rejected; a leading minus is accepted.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size())
            throw LevelTableError(
                Broken(fieldName(what) + " is \"" + std::string(field) + "\", not a whole number"));
        return value;
    }

    std::string fieldName(const std::string& what) const {
        return "field " + std::to_string(number_) + " (" + what + ")";
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    int number_ = 0;
};

}  // namespace

LevelTable::LevelTable(Random& random, std::string_view text) : random_(random) {
    parse(text);
}

void LevelTable::parse(std::string_view text) {
    FieldReader fields(text);

    // levelStart_[t] becomes the number of type t's first pool; the counts 3,6,6,9,4 give starts
    // 1, 4, 10, 16, 25 and 29, which leaves pools 29..31 for type 6.
    levelStart_[0] = GraphTypeCount;
    levelStart_[1] = 1;
    for (int t = 1; t <= GraphTypeCount; ++t) {
        const std::string what = std::string("pool count of ") + TypeWords[t];
        const int count = fields.nextWhole(what);
        // The sixth count is read and not used: the last type takes the pools that are left.
        if (t < GraphTypeCount) {
            if (count != PoolsUsedByType[t - 1])
                throw LevelTableError(Broken(fields.fieldName(what) + " is " + std::to_string(count) +
                                             "; the " + TypeWords[t] + " levels draw from " +
                                             std::to_string(PoolsUsedByType[t - 1]) + " pools"));
            levelStart_[t + 1] = levelStart_[t] + count;
        }
    }

    poolStart_[0] = PoolCount;
    poolData_[0] = PoolDataLast;
    // b is the index of a pool's count slot: the code goes in b+1, and the values go in
    // b+2..b+n+1.
    int b = 1;
    int k = 0;
    while (b <= PoolDataLast) {
        ++k;
        const std::string what = "pool code " + std::to_string(k);
        // The field is read before throwing, so the message names the field number that held the
        // extra code.
        if (k > PoolCount) {
            fields.next(what);
            throw LevelTableError(Broken(fields.fieldName(what) + " is one pool too many; the table has " +
                                         std::to_string(PoolCount) + " pools"));
        }
        const int code = fields.nextWhole(what);
        // For example, code 24 gives low 2, high 4 and n = 3; the pool spans five slots and the
        // next one starts at b + 5.
        const int low = code / 10;
        const int high = code % 10;
        if (code < 10 || code > 99 || low > high)
            throw LevelTableError(Broken(fields.fieldName(what) + " is " + std::to_string(code) +
                                         "; a code is two digits, the lowest value and then the highest"));
        const int n = high - low + 1;
        // The pool's last value would sit at b+n+1, which must stay within poolData_.
        if (b + n + 1 > PoolDataLast)
            throw LevelTableError(Broken(fields.fieldName(what) + " is " + std::to_string(code) + "; pool " +
                                         std::to_string(k) + " would run past the end of the pool data"));
        poolStart_[k] = b;
        poolData_[b + 1] = code;
        deal(b);
        b += n + 2;
    }
    // The loop ends once b passes PoolDataLast, so the codes must fill the data with exactly
    // PoolCount pools.
    if (k != PoolCount)
        throw LevelTableError(Broken("the pool codes give " + std::to_string(k) + " pools instead of " +
                                     std::to_string(PoolCount)));

    for (int p = 1; p <= 7; ++p) {
        slopeNumerator_[p] = fields.nextWhole("numerator of slope fraction " + std::to_string(p));
        const std::string what = "denominator of slope fraction " + std::to_string(p);
        slopeDenominator_[p] = fields.nextWhole(what);
        // A zero denominator is rejected here because LineTarget divides by it.
        if (slopeDenominator_[p] == 0) throw LevelTableError(Broken(fields.fieldName(what) + " is 0"));
    }
    for (int i = 1; i <= 8; ++i)
        sectionNames_[i] = std::string(fields.next("section name " + std::to_string(i)));
    for (int t = 1; t <= GraphTypeCount; ++t)
        typeNames_[t] = std::string(fields.next("type name " + std::to_string(t)));
    for (int t = 1; t <= GraphTypeCount; ++t) {
        const std::string type = std::to_string(t);
        typePoints_[t] = fields.nextWhole("points of type " + type);
        typeNumber2_[t] = fields.nextWhole("lowest Tracker level of type " + type);
        typeNumber3_[t] = fields.nextWhole("number of Tracker levels of type " + type);
    }
}

// Each step picks one of the m values still in scratch, writes it out, and moves the last value
// into its place, so each value of the range appears once; for code 24, scratch starts as {2,3,4}.
void LevelTable::deal(int b) {
    const int code = poolData_[b + 1];
    const int low = code / 10;
    const int n = code % 10 - low + 1;
    poolData_[b] = n;
    std::vector<int> scratch(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        scratch[static_cast<std::size_t>(i)] = low + i;
    int m = n;
    for (int i = 2; i <= n + 1; ++i) {
        int j = static_cast<int>(m * random_.next());
        if (j < 0) j = 0;
        // The clamp keeps j inside 0..m-1 whatever next() returns.
        if (j > m - 1) j = m - 1;
        poolData_[b + i] = scratch[static_cast<std::size_t>(j)];
        scratch[static_cast<std::size_t>(j)] = scratch[static_cast<std::size_t>(m - 1)];
        --m;
    }
}

// Values are read from b+1+n downward; with n = 3 a draw reads b+4, then b+3, then b+2, and the
// fourth draw deals first.
int LevelTable::draw(int pool) {
    const int b = poolStart_[pool];
    if (poolData_[b] == 0) deal(b);
    const int n = poolData_[b];
    const int value = poolData_[b + 1 + n];
    poolData_[b] = n - 1;
    return value;
}

int LevelTable::randomSign() {
    // A value of exactly 0.5 gives +1.
    return random_.next() > 0.5 ? -1 : 1;
}

}  // namespace quorvane
