/*
 * Converts a saved grid record to and from its fixed 1005-byte little-endian layout, and judges
 * whether a decoded record is usable. Writer and Reader put 16-bit words, 32-bit floats and
 * fixed-width texts at the offsets SavedGridRecord names. Reader gives zero for any byte past the
 * end of its span, which is how short files decode. writeScale and readScale handle both scale
 * blocks with the same code and differ only in the offsets passed. SavedGridDamage tests ranges in
 * a fixed order and returns the first problem it finds as text.
 */
#include "grapher/SavedGridRecord.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>

namespace quorvane {

namespace {

class Writer {
public:
    explicit Writer(SavedGridBytes& bytes) : bytes_(bytes) {}

    // Low byte first: -2 is 0xFFFE as unsigned and is stored as 0xFE, then 0xFF.
    void int16(std::size_t at, std::int16_t value) {
        const auto u = static_cast<std::uint16_t>(value);
        bytes_[at] = static_cast<std::uint8_t>(u & 0xFF);
        bytes_[at + 1] = static_cast<std::uint8_t>(u >> 8);
    }
    // Copies count words, starting at values[first], into consecutive 2-byte places. The row slots
    // use first 0 and first 5 to store rows 1..5 and rows 6..10 at two separate offsets.
    template <std::size_t N>
    void int16s(std::size_t at, const std::array<std::int16_t, N>& values, std::size_t first,
                std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            int16(at + 2 * i, values[first + i]);
    }
    // Stores the float's bit pattern low byte first. Because the shifts work on the integer, the
    // bytes are the same whatever the host's byte order.
    void real(std::size_t at, float value) {
        const auto u = std::bit_cast<std::uint32_t>(value);
        for (int k = 0; k < 4; ++k)
            bytes_[at + k] = static_cast<std::uint8_t>((u >> (8 * k)) & 0xFF);
    }
    // Left-aligned, padded with blanks, or cut to the field.
    void text(std::size_t at, std::size_t length, const std::string& value) {
        // Each character is written as its byte: "1.5" in a 19-byte field becomes "1.5" followed
        // by 16 blanks, and a 25-character text keeps only its first 19.
        for (std::size_t i = 0; i < length; ++i)
            bytes_[at + i] = i < value.size() ? static_cast<std::uint8_t>(value[i]) : ' ';
    }

private:
    SavedGridBytes& bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Any offset at or past the span's end reads as 0, so a truncated file yields zero fields
    // instead of a read out of range.
    std::uint8_t byte(std::size_t at) const { return at < bytes_.size() ? bytes_[at] : 0; }
    std::int16_t int16(std::size_t at) const {
        // Joins the low and high bytes, then takes the result as signed, undoing Writer::int16.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(at) | (byte(at + 1) << 8)));
    }
    template <std::size_t N>
    void int16s(std::size_t at, std::array<std::int16_t, N>& values, std::size_t first,
                std::size_t count) const {
        for (std::size_t i = 0; i < count; ++i)
            values[first + i] = int16(at + 2 * i);
    }
    float real(std::size_t at) const {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= static_cast<std::uint32_t>(byte(at + k)) << (8 * k);
        return std::bit_cast<float>(u);
    }
    std::string text(std::size_t at, std::size_t length) const {
        // Keeps every byte of the field, padding and any zeros included, so encoding a decoded
        // record gives back the same bytes.
        std::string s(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            s[i] = static_cast<char>(byte(at + i));
        return s;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// The order of the six reals and four texts must match readScale and the layout: six floats take
// 24 bytes (BoundsAt 48 to PreZoomBoundsAt 72), and four 19-byte texts take 76 (TextsAt 96 to
// PreZoomTextsAt 172).
void writeScale(Writer& w, const SavedGridScale& s, std::size_t piAt, std::size_t boundsAt,
                std::size_t textsAt) {
    w.int16s(piAt, s.piFlags, 0, 4);
    const float reals[6] = {s.XMin, s.XMax, s.YMin, s.YMax, s.centreX, s.centreY};
    for (std::size_t i = 0; i < 6; ++i)
        w.real(boundsAt + 4 * i, reals[i]);
    const std::string* texts[4] = {&s.XMinText, &s.XMaxText, &s.YMinText, &s.YMaxText};
    for (std::size_t i = 0; i < 4; ++i)
        w.text(textsAt + SavedGridRecord::BoundTextLength * i, SavedGridRecord::BoundTextLength, *texts[i]);
}

SavedGridScale readScale(const Reader& r, std::size_t piAt, std::size_t boundsAt, std::size_t textsAt) {
    SavedGridScale s;
    r.int16s(piAt, s.piFlags, 0, 4);
    float* reals[6] = {&s.XMin, &s.XMax, &s.YMin, &s.YMax, &s.centreX, &s.centreY};
    for (std::size_t i = 0; i < 6; ++i)
        *reals[i] = r.real(boundsAt + 4 * i);
    std::string* texts[4] = {&s.XMinText, &s.XMaxText, &s.YMinText, &s.YMaxText};
    for (std::size_t i = 0; i < 4; ++i)
        *texts[i] = r.text(textsAt + SavedGridRecord::BoundTextLength * i, SavedGridRecord::BoundTextLength);
    return s;
}

// A width the grid's numbers and ticks can show: at least SavedGridMinRelativeWidth of the larger
// bound's size (of 1 for bounds nearer 0), and a number.
bool showableWidth(float lo, float hi) {
    // Example: lo 1000 and hi 1000.0005 give size 1000 and a needed width of 0.001, so they are
    // rejected; lo -0.5 and hi 0.5 give size 1 and width 1, so they are accepted. A negative
    // width, with hi below lo, always fails, and that is what enforces the order.
    const float width = hi - lo;
    const float size = std::max({1.0f, std::fabs(lo), std::fabs(hi)});
    return std::isfinite(width) && width >= SavedGridMinRelativeWidth * size;
}

// Bounds a grid can be scaled to and drawn with: numbers a window can hold, in order, with showable
// widths.
bool usableBounds(const SavedGridScale& s) {
    // Written as !(|v| <= max) so that NaN, which fails every comparison, is rejected along with
    // infinities and values past ten million.
    for (float v : {s.XMin, s.XMax, s.YMin, s.YMax})
        if (!(std::fabs(v) <= SavedGridMaxBound)) return false;
    return showableWidth(s.XMin, s.XMax) && showableWidth(s.YMin, s.YMax);
}

}  // namespace

// The fields cover bytes 0 to 1004 end to end, the reserved block ending at 885 + 120, so every
// byte is written from the record.
SavedGridBytes EncodeSavedGrid(const SavedGridRecord& record) {
    using R = SavedGridRecord;
    SavedGridBytes bytes{};
    Writer w(bytes);
    w.int16(R::MarkAt, record.mark);
    w.int16s(R::FormatWordsAt, record.formatWords, 0, 4);
    w.int16(R::GridNumberAt, record.gridNumber);
    w.int16(R::GraphCountAt, record.graphCount);
    w.int16(R::ZoomStateAt, record.zoomState);
    w.int16(R::CentreShownAt, record.centreShown);
    w.int16(R::LastMessageAt, record.lastMessage);
    w.int16(R::ZoomSavedAt, record.zoomSaved);
    w.int16s(R::FirstRowSlotsAt, record.rowSlot, 0, 5);
    // The slots of rows 6..10 sit after the row equations, at LastRowSlotsAt, not beside those of
    // rows 1..5.
    w.int16s(R::LastRowSlotsAt, record.rowSlot, 5, 5);
    writeScale(w, record.scale, R::PiFlagsAt, R::BoundsAt, R::TextsAt);
    writeScale(w, record.preZoom, R::PreZoomPiFlagsAt, R::PreZoomBoundsAt, R::PreZoomTextsAt);
    w.text(R::EquationTextAt, R::EquationLength, record.equationText);
    for (std::size_t i = 0; i < R::Rows; ++i)
        w.text(R::RowEquationsAt + R::EquationLength * i, R::EquationLength, record.rowEquation[i]);
    // The reserved bytes go back out exactly as they were read or set.
    std::copy(record.reserved.begin(), record.reserved.end(), bytes.begin() + R::ReservedAt);
    return bytes;
}

// Works on any span length, since each missing byte decodes as zero; the mark and damage tests
// then judge the result.
SavedGridRecord DecodeSavedGrid(std::span<const std::uint8_t> bytes) {
    using R = SavedGridRecord;
    const Reader r(bytes);
    SavedGridRecord record;
    record.mark = r.int16(R::MarkAt);
    r.int16s(R::FormatWordsAt, record.formatWords, 0, 4);
    record.gridNumber = r.int16(R::GridNumberAt);
    record.graphCount = r.int16(R::GraphCountAt);
    record.zoomState = r.int16(R::ZoomStateAt);
    record.centreShown = r.int16(R::CentreShownAt);
    record.lastMessage = r.int16(R::LastMessageAt);
    record.zoomSaved = r.int16(R::ZoomSavedAt);
    r.int16s(R::FirstRowSlotsAt, record.rowSlot, 0, 5);
    r.int16s(R::LastRowSlotsAt, record.rowSlot, 5, 5);
    record.scale = readScale(r, R::PiFlagsAt, R::BoundsAt, R::TextsAt);
    record.preZoom = readScale(r, R::PreZoomPiFlagsAt, R::PreZoomBoundsAt, R::PreZoomTextsAt);
    record.equationText = r.text(R::EquationTextAt, R::EquationLength);
    for (std::size_t i = 0; i < R::Rows; ++i)
        record.rowEquation[i] = r.text(R::RowEquationsAt + R::EquationLength * i, R::EquationLength);
    for (std::size_t i = 0; i < R::ReservedLength; ++i)
        record.reserved[i] = r.byte(R::ReservedAt + i);
    return record;
}

std::optional<std::string> SavedGridDamage(const SavedGridRecord& record) {
    // The tests run in this order and stop at the first failure. For example, a graphCount of 3
    // with slots 4, 4, 7 returns "rows share slot 4" before the bounds are looked at.
    if (record.gridNumber < 1 || record.gridNumber > 3)
        return "grid number " + std::to_string(record.gridNumber) + " is not 1, 2 or 3";
    if (record.graphCount < 0 || record.graphCount > SavedGridRecord::Rows)
        return "graph count " + std::to_string(record.graphCount) + " is not 0 to 10";
    if (record.zoomState < 0 || record.zoomState > 2)
        return "zoom state " + std::to_string(record.zoomState) + " is not 0, 1 or 2";
    std::set<int> slots;
    // Only the listed rows are tested; slot words past graphCount may hold anything.
    for (int i = 0; i < record.graphCount; ++i) {
        const int slot = record.rowSlot[i];
        if (slot < 1 || slot > SavedGridRecord::Rows)
            return "row " + std::to_string(i + 1) + " has slot " + std::to_string(slot);
        if (!slots.insert(slot).second) return "rows share slot " + std::to_string(slot);
    }
    if (!usableBounds(record.scale)) return "the bounds are out of range, not in order, or too close to show";
    // The zoom centre is tested only while zoomState is 2 or centreShown is nonzero; otherwise a
    // NaN centre is allowed through.
    if ((record.zoomState == 2 || record.centreShown != 0) &&
        !(std::isfinite(record.scale.centreX) && std::isfinite(record.scale.centreY)))
        return "the zoom centre is not a number";
    // The pre-zoom scale is tested only when zoomSaved is nonzero, and then needs both usable
    // bounds and a finite centre.
    if (record.zoomSaved != 0 && !(usableBounds(record.preZoom) && std::isfinite(record.preZoom.centreX) &&
                                   std::isfinite(record.preZoom.centreY)))
        return "the bounds before zooming are out of range, not in order, or too close to show";
    return std::nullopt;
}

std::string WithoutTrailingBlanks(std::string_view text) {
    // Only spaces are removed, so NUL bytes read from a short file remain in the text.
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return std::string(text.substr(0, end));
}

}  // namespace quorvane
