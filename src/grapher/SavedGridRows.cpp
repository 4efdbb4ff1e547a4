/*
 * Moves a Grapher window's list rows, equation box text and zoom into a saved grid record, and
 * reads the listed rows back out. FillSavedGrid sets the fixed words first and passes the record
 * to zoom.saveTo last. SavedGridRows clamps the stored count, so even an unchecked record yields 0
 * to 10 rows.
 */
#include "grapher/SavedGridRows.h"

#include <algorithm>

namespace quorvane {

void FillSavedGrid(SavedGridRecord& record, int gridNumber, int lastMessage, const GraphList& list,
                   const std::string& boxText, const ZoomModel& zoom) {
    record.mark = SavedGridRecord::Mark;
    record.formatWords = {1, 2, 3, 5};
    record.gridNumber = static_cast<std::int16_t>(gridNumber);
    record.lastMessage = static_cast<std::int16_t>(lastMessage);
    // A list longer than ten rows is cut to its first ten.
    const int count = std::min(list.count(), SavedGridRecord::Rows);
    record.graphCount = static_cast<std::int16_t>(count);
    for (int i = 0; i < SavedGridRecord::Rows; ++i) {
        if (i < count) {
            // GraphList rows are numbered from 1, record rows from 0.
            record.rowSlot[i] = static_cast<std::int16_t>(list.row(i + 1).slot);
            record.rowEquation[i] = list.row(i + 1).equation;
        } else {
            // Past the count only the equation is blanked; the slot word keeps what the record
            // held.
            record.rowEquation[i].clear();
        }
    }
    record.equationText = boxText;
    zoom.saveTo(record);
}

std::vector<std::pair<int, std::string>> SavedGridRows(const SavedGridRecord& record) {
    std::vector<std::pair<int, std::string>> rows;
    const int count = std::clamp<int>(record.graphCount, 0, SavedGridRecord::Rows);
    for (int i = 0; i < count; ++i)
        rows.emplace_back(record.rowSlot[i], WithoutTrailingBlanks(record.rowEquation[i]));
    return rows;
}

}  // namespace quorvane
