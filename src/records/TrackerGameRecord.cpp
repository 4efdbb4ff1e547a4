/*
 * Converts a Tracker game record to and from its fixed byte layout, reading or writing each field
 * at the offset constant the header gives it.
 */
#include "records/TrackerGameRecord.h"

namespace quorvane {

TrackerGameRecord TrackerGameRecord::fromBytes(const RecordBytes& bytes) {
    TrackerGameRecord r;
    r.gameId = getInt16(bytes, kGameId);
    r.trShotCount = getInt16(bytes, kShotCount);
    getInt16s(bytes, kTypeA, r.trTypeA);
    getInt16s(bytes, kTypeB, r.trTypeB);
    r.hiddenGraphs.readFrom(bytes, kHiddenGraphs);
    r.shotList.readFrom(bytes, kShotList);
    getBytes(bytes, kReserved, r.reserved);
    return r;
}

RecordBytes TrackerGameRecord::toBytes() const {
    // The bytes start value-initialised, so any byte that no field writes stays zero.
    RecordBytes bytes{};
    putInt16(bytes, kGameId, gameId);
    putInt16(bytes, kShotCount, trShotCount);
    putInt16s(bytes, kTypeA, trTypeA);
    putInt16s(bytes, kTypeB, trTypeB);
    hiddenGraphs.writeTo(bytes, kHiddenGraphs);
    shotList.writeTo(bytes, kShotList);
    putBytes(bytes, kReserved, reserved);
    return bytes;
}

}  // namespace quorvane
