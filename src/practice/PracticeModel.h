#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/GraphSession.h"
#include "levels/LevelTable.h"
#include "practice/AnswerJudge.h"
#include "practice/MouseReadout.h"
#include "practice/PracticeStart.h"
#include "practice/PracticeState.h"

namespace quorvane {

class MessageLine;
class PlotSurface;
class Random;

// What the practice asks of the screen's equation box beyond enabling it.
class PracticeHost {
public:
    virtual ~PracticeHost() = default;
    virtual void emptyEntry() = 0;  // the box emptied for the next problem
    virtual void clearEntrySelection() = 0;
    virtual void focusEntry() = 0;
    virtual void focusGrid() = 0;
    virtual void redrawEntry() = 0;
};

struct ButtonState {
    bool visible = false;
    bool enabled = false;
    bool operator==(const ButtonState&) const = default;
};

enum class PracticeButton { None, GraphEquation, NextLevel, AnotherProblem };

// The state of the practice screen's controls, for the screen to show after each call.
struct PracticeControls {
    ButtonState graphEquation;   // " Graph Equation" (btnOK)
    ButtonState removeGraphs;    // " &Remove Graphs"
    ButtonState seeAnswer;       // " &See Answer"
    ButtonState showAsymptotes;  // " Show &Asymptotes"
    ButtonState nextLevel;       // " Next Level"
    ButtonState anotherProblem;  // " Another Problem"
    PracticeButton defaultButton = PracticeButton::GraphEquation;
    bool entryEnabled = false;  // a disabled box hides its pointer and takes no keys or edits
    bool mouseReadoutShown = false;
    bool levelBoxShown = false;  // the level box and its frame
    std::string levelBoxText;    // "Level 3\nof 20"
    bool answerShown = false;    // the answer box
};

// The practice screen (LQGrid and its small-display twin) without its widgets: the problem cycle,
// the random levels, the target, the judging of answers, promotion, See Answer, Show Asymptotes,
// Remove Graphs and the mouse read-out. It owns the screen's engine session and its own parsed copy
// of the level table, and draws on the surfaces the screen hosts. It never writes files.
class PracticeModel {
public:
    struct Surfaces {
        PlotSurface& grid;    // picGrid, the standard grid
        PlotSurface& answer;  // picSeeAnswer
    };

    // Opens the practice as the choice screens set it up: the engine initialised in the practice's
    // mode on the standard grid and the level table parsed (a broken table throws LevelTableError).
    // A start that no choice screen can give (a type, level or list out of range) throws
    // std::invalid_argument. Load draws the first problem. The table text is the program's own
    // constant; another is given only to see how a broken one is reported.
    PracticeModel(const PracticeStart& start, PracticeHost& host, Surfaces surfaces, MessageLine& message,
                  Random& random, bool twin, std::string_view levelTableText = LevelTableText);
    PracticeModel(const PracticeModel&) = delete;
    PracticeModel& operator=(const PracticeModel&) = delete;

    void Load() { NewProblem(); }

    // " Graph Equation" (or Enter) with the box's text, in entry form.
    Judgement GraphEquation(const std::string& entryText);
    // The box's text changed: " Graph Equation" is enabled while it holds something.
    void EntryChanged(const std::string& entryText);
    // " Next Level" and " Another Problem".
    void NextLevel();
    void AnotherProblem();
    // " &See Answer".
    void SeeAnswer();
    // The screen repainted: the answer box is drawn again while the answer is shown.
    void RepaintAnswer();
    // " Show &Asymptotes".
    void ShowAsymptotes();
    // " &Remove Graphs".
    void RemoveGraphs();

    // The mouse over the grid at a pixel: the read-out's new line, or nothing when the pixel is the
    // one shown last or the read-out is hidden.
    std::optional<std::string> MouseOverGrid(int column, int row);
    // The mouse left the grid over other controls: the read-out is cleared.
    void MouseLeftGrid() { mouse_.cleared(); }

    const PracticeState& state() const { return state_; }
    const PracticeControls& controls() const { return controls_; }
    // "Duvadi & Duvidedev Ivurud -- Lines", ... for the window.
    std::string caption() const;
    // The Practice menu item to check while the screen is active (0..4), or -1 for "&Mixed Graphs".
    int menuItem() const { return state_.menuItem; }
    const std::string& answerText() const { return state_.answerText; }
    bool twin() const { return twin_; }
    GraphSession& session() { return session_; }
    LevelTable& levelTable() { return table_; }

private:
    void NewProblem();
    void NextProblem();
    void DrawEmptyGrid();
    void DrawTargetAgain();
    void DrawAsymptotes();
    void Solved(const Judgement& judgement);

    PracticeHost& host_;
    Surfaces surfaces_;
    MessageLine& message_;
    Random& random_;
    bool twin_;
    int openingType_;
    GraphSession session_;
    LevelTable table_;
    LevelTarget target_;
    PracticeState state_;
    PracticeControls controls_;
    MouseReadout mouse_;
};

}  // namespace quorvane
