/*
 * Converts a Zoglets game record to and from its fixed byte layout. fromBytes and toBytes visit
 * the same fields at the same offsets, and those fields lie end to end from offset 0 to 1024,
 * where the reserved block ends.
 */
#include "records/GlobGameRecord.h"

namespace quorvane {

GlobGameRecord GlobGameRecord::fromBytes(const RecordBytes& bytes) {
    GlobGameRecord r;
    r.gameId = getInt16(bytes, kGameId);
    getInt16s(bytes, kGlobX, r.globX);
    getInt16s(bytes, kGlobY, r.globY);
    r.shotCount = getInt16(bytes, kShotCount);
    for (std::size_t i = 0; i < kShots; ++i)
        r.shot[i].readFrom(bytes, kShot + 56 * i);
    r.addedFlag = getInt16(bytes, kAddedFlag);
    r.saveMark = getInt16(bytes, kSaveMarkOffset);
    r.pendingEquation.readFrom(bytes, kPendingEquation);
    getInt16s(bytes, kSaveInfo, r.saveInfo);
    getBytes(bytes, kChecksumText, r.checksumText);
    getBytes(bytes, kReserved, r.reserved);
    return r;
}

RecordBytes GlobGameRecord::toBytes() const {
    RecordBytes bytes{};
    putInt16(bytes, kGameId, gameId);
    putInt16s(bytes, kGlobX, globX);
    putInt16s(bytes, kGlobY, globY);
    putInt16(bytes, kShotCount, shotCount);
    for (std::size_t i = 0; i < kShots; ++i)
        shot[i].writeTo(bytes, kShot + 56 * i);
    putInt16(bytes, kAddedFlag, addedFlag);
    putInt16(bytes, kSaveMarkOffset, saveMark);
    pendingEquation.writeTo(bytes, kPendingEquation);
    putInt16s(bytes, kSaveInfo, saveInfo);
    putBytes(bytes, kChecksumText, checksumText);
    putBytes(bytes, kReserved, reserved);
    return bytes;
}

}  // namespace quorvane
