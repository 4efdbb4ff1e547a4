#pragma once

#include <functional>
#include <string_view>

#include "levels/LevelTableText.h"
#include "practice/PracticeStart.h"
#include "ui/MenuItemId.h"

namespace quorvane {

class Clipboard;
class Dialogs;
class LQChoose;
class LQGrid;
class LQHyper;
class LQMixed;
class ScreenHost;
class ToneGenerator;

// What the practice's screens use beyond their host: the clipboard of the equation box, the dialogs
// of a fatal fault, and the tone of a refused key in the level box.
struct PracticeServices {
    Clipboard& clipboard;
    Dialogs& dialogs;
    ToneGenerator& tones;
    // Ends the program once a fault of its own data has been shown (a broken level table). Without
    // it the application leaves its event loop with a failure status.
    std::function<void()> stop = {};
    // The program's own level table; another only to see how a broken one is reported.
    std::string_view levelTableText = LevelTableText;
};

// Opens the practice screen (LQGridX, the small-display layout, when the display is small) as the
// choice screens set it up. It registers with program 2 and its Practice item or "&Mixed Graphs",
// and takes the Edit commands. A broken level table is shown in a message box naming the field and
// the program stops: null is returned then.
LQGrid* OpenPracticeScreen(ScreenHost& host, const PracticeServices& services, const PracticeStart& start);

// The level choice for type 1..6; `openedBy` is the Practice item it checks while active.
LQChoose* OpenPracticeChoice(ScreenHost& host, const PracticeServices& services, int type,
                             MenuItemId openedBy);
// The hyperbola choice ("&Hyperbolas"), which leads to the level choice for type 5 or 6.
LQHyper* OpenHyperbolaChoice(ScreenHost& host, const PracticeServices& services);
// Mixed Graphs, which leads to a practice of random levels of the checked kinds.
LQMixed* OpenMixedGraphs(ScreenHost& host, const PracticeServices& services);

// The Practice items of the Duvadi & Duvidedev Ivurud menu open the level choice of their type
// ("&Hyperbolas" the hyperbola choice first), and "&Mixed Graphs" opens Mixed Graphs. Every opening
// makes a new window.
void RegisterPractice(ScreenHost& host, const PracticeServices& services);

}  // namespace quorvane
