#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/Random.h"
#include "records/RecordsSection.h"
#include "ui/DisplayMetrics.h"
#include "ui/Program.h"
#include "ui/SessionRecords.h"

namespace quorvane {

// The session-wide state of one run of the program. The main window owns it and hands it to every
// screen it opens; nothing else keeps program-wide settings.
class SessionSettings {
public:
    explicit SessionSettings(const DisplayMetrics& display = {});
    SessionSettings(const SessionSettings&) = delete;
    SessionSettings& operator=(const SessionSettings&) = delete;

    const DisplayMetrics& display() const { return display_; }
    // Below 1024 x 768: the Grapher, game and replay screens open in their twin layouts.
    bool smallDisplay() const { return smallDisplay_; }
    // Not 15 twips per pixel: glyph offsets move a pixel or so, title pictures are not stretched.
    bool largeFonts() const { return largeFonts_; }

    // The program whose menu is shown (the main window switches it).
    Program currentProgram = Program::None;

    // Equations are listed beside the Grapher's grid (the start) or hidden.
    bool showEquations = true;
    // The games' sound switch; the games' Records file sets it at start-up.
    bool soundOn = true;
    // More than one Records file was named at start-up: the records items offer the group pair.
    bool groupsInUse = false;

    // The games' Records file, the start-up Records context and the files Teacher Options works on.
    SessionRecords records;

    // The uniform generator every screen draws from (boards, hidden graphs, targets).
    Random& random() { return *random_; }
    // The main window seeds it from the clock when it loads; a test may put a fixed sequence in.
    void setRandom(std::unique_ptr<Random> random) {
        if (random) random_ = std::move(random);
    }

    // True only while File > Open creates the window for a saved file.
    bool openingSavedWork = false;
    // The path chosen in the last Open or Save dialog.
    std::string savedWorkPath;

    // Each kind of screen is centred in the main window the first time it is in normal state.
    bool wasCentred(const std::string& screenKind) const { return centredKinds_.count(screenKind) > 0; }
    void noteCentred(const std::string& screenKind) { centredKinds_.insert(screenKind); }

private:
    DisplayMetrics display_;
    bool smallDisplay_;
    bool largeFonts_;
    std::set<std::string> centredKinds_;
    std::unique_ptr<Random> random_;
};

}  // namespace quorvane
