/*
 * Gives the saved-grid tests a temporary folder, raw byte reading and writing for files, and one
 * ready-made record. ZoomedGridTwo fills a grid 2 record as if it were saved while zooming: the
 * current scale, the scale from before zooming, two rows, and the box's half-typed text. Tests
 * encode, decode or refill that record and then compare the results. The byte helpers let a test
 * inspect a written file, or alter it, without going through the record code.
 */
#pragma once

#include "TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grapher/SavedGridRecord.h"

namespace quorvane::testing {

using SavedGridTempDir = TemporaryFolder;

inline std::vector<unsigned char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads through the stream buffer, so every byte is kept; there is no whitespace skipping or
    // formatted input.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    // trunc matters when the new bytes are fewer than the file already holds; without it the old
    // tail would remain.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A zoomed grid 2 window with two graphs in slots 1 and 3 and a half-typed equation.
inline SavedGridRecord ZoomedGridTwo() {
    SavedGridRecord r;
    r.gridNumber = 2;
    r.graphCount = 2;
    r.zoomState = 2;
    r.centreShown = -1;
    r.lastMessage = 1;
    r.zoomSaved = 1;
    r.scale.piFlags = {1, 1, 0, 0};
    // The bounds run from minus a half to one and a half pi, matching the texts below, where a
    // backslash stands for pi.
    r.scale.XMin = -1.5707964f;
    r.scale.XMax = 4.712389f;
    r.scale.YMin = -1.25f;
    r.scale.YMax = 1.25f;
    r.scale.centreX = 1.5707964f;
    r.scale.centreY = 0.0f;
    r.scale.XMinText = "-.5\\";
    r.scale.XMaxText = "1.5\\";
    r.scale.YMinText = "-1.25";
    r.scale.YMaxText = "1.25";
    r.preZoom.piFlags = {1, 1, 0, 0};
    // Before the zoom the x axis spanned minus two to two pi, twice the width shown now.
    r.preZoom.XMin = -6.2831855f;
    r.preZoom.XMax = 6.2831855f;
    r.preZoom.YMin = -5.0f;
    r.preZoom.YMax = 5.0f;
    r.preZoom.centreX = 1.5707964f;
    r.preZoom.centreY = 0.0f;
    r.preZoom.XMinText = "-2\\";
    r.preZoom.XMaxText = "2\\";
    r.preZoom.YMinText = "-5";
    r.preZoom.YMaxText = "5";
    // Only the first two words are rows (slots 1 and 3); the words after graphCount are not
    // listed.
    r.rowSlot = {1, 3, 2, 0, 0, 0, 0, 0, 0, 0};
    r.rowEquation[0] = "Y=SIN(X)";
    r.rowEquation[1] = "Y=X^2-\\";
    // The box's text is saved even though it is an unfinished equation.
    r.equationText = "Y=2X^3+\\";
    return r;
}

}  // namespace quorvane::testing
