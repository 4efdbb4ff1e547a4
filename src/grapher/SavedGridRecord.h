#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// The scale part of a saved grid, kept twice: as shown and as it was before zooming.
struct SavedGridScale {
    std::array<std::int16_t, 4> piFlags{};  // XMin, XMax, YMin, YMax
    float XMin = 0.0f;
    float XMax = 0.0f;
    float YMin = 0.0f;
    float YMax = 0.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    // Texts in entry form ("\" for pi). A record read from a file keeps each field whole, padding
    // included, so that writing it back gives the same bytes; use WithoutTrailingBlanks to show them.
    std::string XMinText;
    std::string XMaxText;
    std::string YMinText;
    std::string YMaxText;
};

// One Grapher window as a saved grid file keeps it: 1005 bytes, little-endian, texts blank-padded.
struct SavedGridRecord {
    static constexpr std::size_t Size = 1005;
    static constexpr std::int16_t Mark = -18883;
    static constexpr std::size_t BoundTextLength = 19;
    static constexpr std::size_t EquationLength = 57;
    static constexpr std::size_t ReservedLength = 120;
    static constexpr int Rows = 10;

    // Byte offsets of the fields.
    static constexpr std::size_t MarkAt = 0;
    static constexpr std::size_t FormatWordsAt = 2;
    static constexpr std::size_t GridNumberAt = 10;
    static constexpr std::size_t GraphCountAt = 12;
    static constexpr std::size_t ZoomStateAt = 14;
    static constexpr std::size_t CentreShownAt = 16;
    static constexpr std::size_t LastMessageAt = 18;
    static constexpr std::size_t ZoomSavedAt = 20;
    static constexpr std::size_t PiFlagsAt = 22;
    static constexpr std::size_t PreZoomPiFlagsAt = 30;
    static constexpr std::size_t FirstRowSlotsAt = 38;  // rows 1..5
    static constexpr std::size_t BoundsAt = 48;         // XMin, XMax, YMin, YMax, centreX, centreY
    static constexpr std::size_t PreZoomBoundsAt = 72;
    static constexpr std::size_t TextsAt = 96;  // XMinText, XMaxText, YMinText, YMaxText
    static constexpr std::size_t PreZoomTextsAt = 172;
    static constexpr std::size_t EquationTextAt = 248;
    static constexpr std::size_t RowEquationsAt = 305;
    static constexpr std::size_t LastRowSlotsAt = 875;  // rows 6..10
    static constexpr std::size_t ReservedAt = 885;

    std::int16_t mark = Mark;
    std::array<std::int16_t, 4> formatWords{1, 2, 3, 5};
    std::int16_t gridNumber = 1;  // 1..3
    std::int16_t graphCount = 0;  // 0..10
    std::int16_t zoomState = 0;   // 0 not zooming, 1 centre awaited, 2 zooming
    std::int16_t centreShown = 0;
    std::int16_t lastMessage = 0;
    std::int16_t zoomSaved = 0;
    SavedGridScale scale;
    SavedGridScale preZoom;
    std::array<std::int16_t, Rows> rowSlot{};   // in list order; past graphCount whatever the window held
    std::string equationText;                   // the equation box's text, entry form
    std::array<std::string, Rows> rowEquation;  // in list order, blank past graphCount
    std::array<std::uint8_t, ReservedLength> reserved{};  // written back as read
};

using SavedGridBytes = std::array<std::uint8_t, SavedGridRecord::Size>;

SavedGridBytes EncodeSavedGrid(const SavedGridRecord& record);
// Bytes past the end of a short buffer read as zero.
SavedGridRecord DecodeSavedGrid(std::span<const std::uint8_t> bytes);

// The narrowest grid a saved record may hold, relative to the size of its larger bound (at least 1): a
// millionth. Below it the shown numbers and the ticks cannot tell neighbouring pixels apart, and single
// precision soon cannot either. Zoom In stops more than ten times wider, and Set Bounds cannot type
// bounds closer than 1e-5 near 0.
inline constexpr float SavedGridMinRelativeWidth = 1e-6f;
// The largest bound a saved record may hold, either way: ten million. A window never holds more: Zoom
// Out stops before 99999 (99999 pi), and the most Set Bounds takes in eight characters is some three
// million (99999ppp).
inline constexpr float SavedGridMaxBound = 1e7f;

// What makes a record carrying the mark unusable by a Grapher window (a grid, count, zoom state or
// slot out of range, bounds that are not numbers, beyond SavedGridMaxBound, not in order or closer
// than the grid can show), or nullopt when it is sound.
std::optional<std::string> SavedGridDamage(const SavedGridRecord& record);

std::string WithoutTrailingBlanks(std::string_view text);

}  // namespace quorvane
