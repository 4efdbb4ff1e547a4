/*
 * Converts a section's index record between its fixed byte layout and the SectionIndex fields, and
 * gives an index without the marker its starting settings. fromBytes and toBytes walk the same
 * offsets in the same order, so each field is written back where it was read from, reserved areas
 * included, which are carried through unchanged. initialiseIfUnmarked depends on hasMarker, which
 * compares the marker field with kMarkerText.
 */
#include "records/SectionIndex.h"

#include <cstring>

namespace quorvane {

SectionIndex SectionIndex::fromBytes(const RecordBytes& bytes) {
    SectionIndex index;
    index.count = getInt16(bytes, kCount);
    index.minScore = getInt16(bytes, kMinScore);
    getInt16s(bytes, kRankSlot, index.rankSlot);
    getInt16s(bytes, kScore, index.score);
    for (std::size_t i = 0; i < kSlots; ++i)
        index.name[i].readFrom(bytes, kName + 30 * i);
    getInt16s(bytes, kGameId, index.gameId);
    getBytes(bytes, kRegularPassword, index.regularPassword);
    getBytes(bytes, kMasterPassword, index.masterPassword);
    for (std::size_t i = 0; i < kSlots; ++i)
        index.date[i].readFrom(bytes, kDate + 10 * i);
    index.soundOff = getInt16(bytes, kSoundOff);
    index.soundLocked = getInt16(bytes, kSoundLocked);
    index.formatTag1 = getInt16(bytes, kFormatTag1);
    index.formatTag2 = getInt16(bytes, kFormatTag2);
    index.title.readFrom(bytes, kTitle);
    index.reserved62.readFrom(bytes, kReserved62);
    index.marker.readFrom(bytes, kMarker);
    getBytes(bytes, kReservedTail, index.reservedTail);
    return index;
}

RecordBytes SectionIndex::toBytes() const {
    // Starts zeroed, so any byte of the record that no put below covers is written as zero.
    RecordBytes bytes{};
    putInt16(bytes, kCount, count);
    putInt16(bytes, kMinScore, minScore);
    putInt16s(bytes, kRankSlot, rankSlot);
    putInt16s(bytes, kScore, score);
    for (std::size_t i = 0; i < kSlots; ++i)
        name[i].writeTo(bytes, kName + 30 * i);
    putInt16s(bytes, kGameId, gameId);
    putBytes(bytes, kRegularPassword, regularPassword);
    putBytes(bytes, kMasterPassword, masterPassword);
    for (std::size_t i = 0; i < kSlots; ++i)
        date[i].writeTo(bytes, kDate + 10 * i);
    putInt16(bytes, kSoundOff, soundOff);
    putInt16(bytes, kSoundLocked, soundLocked);
    putInt16(bytes, kFormatTag1, formatTag1);
    putInt16(bytes, kFormatTag2, formatTag2);
    title.writeTo(bytes, kTitle);
    reserved62.writeTo(bytes, kReserved62);
    marker.writeTo(bytes, kMarker);
    putBytes(bytes, kReservedTail, reservedTail);
    return bytes;
}

bool SectionIndex::hasMarker() const {
    // Compares only as many bytes as the marker field's byte view holds, so nothing past that
    // length in kMarkerText takes part.
    return std::memcmp(marker.bytes().data(), kMarkerText, marker.bytes().size()) == 0;
}

void SectionIndex::initialiseIfUnmarked() {
    // Once the marker is set, further calls change nothing; the games, counts and regular password
    // are never touched here.
    if (hasMarker()) return;
    masterPassword = blankPasswordField();
    soundOff = 0;
    soundLocked = 0;
    title.setBlank();
    reserved62.setBlank();
    marker.setAnsi(kMarkerText);
    formatTag1 = 3;
    formatTag2 = 5;
    for (auto& d : date)
        d.setBlank();
}

}  // namespace quorvane
