#pragma once

#include <string>
#include <utility>
#include <vector>

#include "grapher/GraphList.h"
#include "grapher/SavedGridRecord.h"
#include "grapher/ZoomModel.h"

namespace quorvane {

// What a Grapher window writes into its saved grid record: the grid, the listed rows (slots and
// equations in list order, blank past the last), the message code, the equation box's text and the
// zoom. Fields it does not hold (the slot words past the last row, the reserved bytes) keep what the
// record had: a window opened from a file writes them back as read.
void FillSavedGrid(SavedGridRecord& record, int gridNumber, int lastMessage, const GraphList& list,
                   const std::string& boxText, const ZoomModel& zoom);

// The listed rows of a record, (slot, equation without trailing blanks) in list order.
std::vector<std::pair<int, std::string>> SavedGridRows(const SavedGridRecord& record);

}  // namespace quorvane
