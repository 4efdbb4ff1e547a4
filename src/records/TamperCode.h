#pragma once

#include <cstdint>

#include "platform/Random.h"
#include "records/GlobGameRecord.h"

namespace quorvane {

// The tamper code of a stored or saved Zoglets game covers its glob table and its 13 shot fields.
// The check value is a 32-bit sum: each glob entry's column and row index times a weight fixed for its
// position, plus the code of every character of the shot fields, trailing blanks included.
std::uint32_t checkValue(const GlobGameRecord& record);

// Writes the scrambled decimal text of the check value into checksumText.
void storeTamperCode(GlobGameRecord& record, Random& random);

// True when checksumText holds the check value of the record as it is now.
bool passesTamperTest(const GlobGameRecord& record);

}  // namespace quorvane
