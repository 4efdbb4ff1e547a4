/*
 * Runs the practice screen's problem cycle. The constructor validates the start and sets up the
 * engine session, level table and mouse read-out. Load draws the first problem, and each button
 * handler then updates PracticeState, PracticeControls and the grid or answer surface.
 * GraphEquation passes the answer to JudgeAnswer and counts attempts. It then either reports the
 * miss or calls Solved, which chooses among Another Problem, Next Level and a final
 * congratulation. The screen reads controls() after each call to show the buttons.
 */
#include "practice/PracticeModel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/WorldToPixel.h"
#include "engine/figures/GameFigures.h"
#include "levels/TargetGenerator.h"
#include "platform/MessageLine.h"
#include "platform/PlotSurface.h"
#include "practice/AnswerLayout.h"
#include "practice/PracticeTexts.h"

namespace quorvane {

namespace {

// A start that no choice screen gives is a fault of the caller.
const PracticeStart& Checked(const PracticeStart& start) {
    // Each refuse call throws, so a start that reaches the return has its menu choice, type and
    // type list in range, and a fixed-level start also has a valid starting level.
    auto refuse = [](const std::string& why) { throw std::invalid_argument("Practice start: " + why); };
    if (start.menuChoice < 1 || start.menuChoice > RandomLevelsChoice) refuse("no menu choice");
    if (start.type < 0 || start.type > GraphTypeCount) refuse("no graph type");
    // The list must fit the state's typeList, whose first slot holds the count.
    if (start.typeList.empty() || start.typeList.size() > static_cast<std::size_t>(GraphTypeCount))
        refuse("the type list holds no types or too many");
    for (int type : start.typeList)
        if (type < 1 || type > GraphTypeCount) refuse("the type list holds a type out of range");
    // A random-level start may carry type 0 and level 0, because its level is drawn for each
    // problem.
    if (start.menuChoice != RandomLevelsChoice &&
        (start.type < 1 || start.startingLevel < 1 || start.startingLevel > LevelCountOf(start.type)))
        refuse("no such starting level");
    return start;
}

}  // namespace

PracticeModel::PracticeModel(const PracticeStart& start, PracticeHost& host, Surfaces surfaces,
                             MessageLine& message, Random& random, bool twin, std::string_view levelTableText)
    : host_(host),
      surfaces_(surfaces),
      message_(message),
      random_(random),
      twin_(twin),
      openingType_(Checked(start).type),
      session_(GraphMode::Practice),
      table_(random, levelTableText),
      mouse_(surfaces.grid.width(), surfaces.grid.height(), GameGridOriginX, GameGridOriginY) {
    // The session is initialised before the standard grid is set on its request.
    session_.initialise();
    SetUpStandardGrid(session_.request(), static_cast<std::int16_t>(GraphMode::Practice));

    PracticeState& s = state_;
    // typeList holds its length in slot 0 and the types from slot 1, e.g. a list {5, 6} becomes
    // [2, 5, 6, ...]; typeDeck starts as a copy of it.
    s.typeList[0] = static_cast<int>(start.typeList.size());
    for (std::size_t i = 0; i < start.typeList.size(); ++i)
        s.typeList[i + 1] = start.typeList[i];
    s.typeDeck = s.typeList;
    s.menuChoice = start.menuChoice;
    s.currentType = start.type;
    s.currentLevel = start.startingLevel;
    // Menu choices 1..5 map to items 0..4. Otherwise a random start checks its own type's item,
    // clamped to 4 so that type 6 shares the hyperbola item, or -1 for a mixed start with type 0.
    if (s.menuChoice <= 5)
        s.menuItem = s.menuChoice - 1;
    else
        s.menuItem = start.type == 0 ? -1 : std::min(start.type - 1, 4);
    s.levelCount = LevelCountOf(start.type);
}

std::string PracticeModel::caption() const {
    return practice_text::ProgramCaption + PracticeSectionName(openingType_);
}

void PracticeModel::DrawEmptyGrid() {
    surfaces_.grid.setPenColour(practice_colours::Grid);
    DrawGameGrid(surfaces_.grid, 0);
}

void PracticeModel::NewProblem() {
    PracticeState& s = state_;
    // Random starts pick this problem's type and level before anything is drawn or generated.
    if (s.menuChoice == RandomLevelsChoice) DrawRandomLevel(s, random_);

    DrawEmptyGrid();
    PracticeControls& c = controls_;
    c.graphEquation = {true, false};
    c.defaultButton = PracticeButton::GraphEquation;
    c.removeGraphs = {true, false};
    c.seeAnswer = {true, true};
    c.mouseReadoutShown = true;
    // Only the hyperbola types, 5 and 6, get Show Asymptotes.
    if (s.currentType == 5 || s.currentType == 6) c.showAsymptotes = {true, true};
    // The level box appears only in fixed-level practice, e.g. "Level 3\nof 20".
    if (s.menuChoice != RandomLevelsChoice) {
        c.levelBoxShown = true;
        c.levelBoxText = "Level " + std::to_string(s.currentLevel) + "\nof " + std::to_string(s.levelCount);
    }
    c.entryEnabled = true;
    host_.redrawEntry();

    s.target = TermSet{};
    // Attempts and the seen flag reset for each problem, because Solved uses them to decide on
    // promotion.
    s.attempts = 0;
    s.answerSeen = false;

    target_ = GenerateTarget(table_, s.currentType, s.currentLevel);
    s.target = target_.terms;
    s.answerText = target_.answerText;
    // DrawTarget draws the target and returns the reference points that judging and the asymptotes
    // use later.
    s.reference = DrawTarget(session_, target_, surfaces_.grid);
    s.asymptotesShown = false;
}

Judgement PracticeModel::GraphEquation(const std::string& entryText) {
    host_.focusEntry();
    host_.clearEntrySelection();
    const Judgement judgement = JudgeAnswer(session_, state_.reference, entryText, surfaces_.grid, message_);
    // Only drawn answers count as attempts; refused and not-understood entries cost nothing.
    if (judgement.graphed) ++state_.attempts;
    if (judgement.differencesComputed) state_.diff = judgement.diff;
    // A refusal leaves the check's message on the line and the controls untouched.
    if (judgement.verdict == Verdict::Refused) return judgement;

    if (judgement.solved()) {
        Solved(judgement);
    } else {
        // A miss appends the edit hint, enables Remove Graphs and disables Graph Equation until
        // EntryChanged sees the box change.
        message_.setText(judgement.message + (twin_ ? practice_text::EditThisTwin : practice_text::EditThis));
        controls_.removeGraphs.enabled = true;
        controls_.graphEquation.enabled = false;
        host_.redrawEntry();
    }
    return judgement;
}

void PracticeModel::Solved(const Judgement& judgement) {
    PracticeState& s = state_;
    PracticeControls& c = controls_;
    c.seeAnswer.visible = false;
    c.removeGraphs.visible = false;
    c.graphEquation.visible = false;
    c.showAsymptotes.visible = false;
    c.entryEnabled = false;
    c.mouseReadoutShown = false;
    mouse_.cleared();
    std::string text = judgement.message;
    // Promotion needs a first-try solve, without See Answer, in fixed-level practice; otherwise
    // Another Problem is offered. E.g. solving level 3 of 20 on attempt 1 shows Next Level, while
    // solving level 20 adds the congratulation and offers no button.
    if (s.attempts != 1 || s.answerSeen || s.menuChoice == RandomLevelsChoice) {
        c.anotherProblem = {true, true};
        c.defaultButton = PracticeButton::AnotherProblem;
    } else if (s.currentLevel == s.levelCount) {
        text += practice_text::Congratulations;
        c.defaultButton = PracticeButton::None;
    } else {
        // The level rises here, before Next Level is pressed, so NewProblem generates at the new
        // level.
        ++s.currentLevel;
        c.nextLevel = {true, true};
        c.defaultButton = PracticeButton::NextLevel;
    }
    message_.setText(text);
    host_.focusGrid();
}

void PracticeModel::EntryChanged(const std::string& entryText) {
    // Ignored while Graph Equation is hidden or the entry is disabled, so typing after a solve
    // cannot enable it again.
    if (controls_.graphEquation.visible && controls_.entryEnabled)
        controls_.graphEquation.enabled = !entryText.empty();
}

void PracticeModel::NextProblem() {
    // Clears the answer box and the result buttons before NewProblem sets the rest of the
    // controls.
    surfaces_.answer.clear();
    controls_.answerShown = false;
    controls_.nextLevel = {};
    controls_.anotherProblem = {};
    host_.emptyEntry();
    message_.setText("");
    NewProblem();
}

void PracticeModel::NextLevel() {
    NextProblem();
}

void PracticeModel::AnotherProblem() {
    NextProblem();
}

void PracticeModel::SeeAnswer() {
    controls_.answerShown = true;
    state_.answerSeen = true;
    controls_.seeAnswer.enabled = false;
    RepaintAnswer();
}

void PracticeModel::RepaintAnswer() {
    // Both flags are needed; NextProblem clears answerShown, so a repaint after a new problem
    // draws no old answer.
    if (controls_.answerShown && state_.answerSeen) DrawAnswer(surfaces_.answer, state_.answerText, twin_);
}

void PracticeModel::DrawAsymptotes() {
    const GraphRequest& r = session_.request();
    const TargetReference& t = state_.reference;
    PlotSurface& grid = surfaces_.grid;
    grid.setPenColour(practice_colours::Asymptote);
    grid.setRasterMode(PlotSurface::RasterMode::CopyPen);
    // Reference points 4 to 5 and 6 to 7 are drawn as the two asymptote segments, converted to
    // pixels through the session's request.
    for (std::size_t i : {4u, 6u})
        grid.line(WorldToPixelX(r, t.x[i]), WorldToPixelY(r, t.y[i]), WorldToPixelX(r, t.x[i + 1]),
                  WorldToPixelY(r, t.y[i + 1]));
}

void PracticeModel::ShowAsymptotes() {
    host_.focusEntry();
    state_.asymptotesShown = true;
    DrawAsymptotes();
}

// Redraws the target from its stored terms in the target colour, clearing IsXOfY and IsYOfX before
// the terms are applied.
void PracticeModel::DrawTargetAgain() {
    GraphRequest& r = session_.request();
    r.PenColour = practice_colours::Target;
    r.PenStyle = 0;
    r.IsXOfY = 0;
    r.IsYOfX = 0;
    state_.target.applyTo(r);
    DrawFromCoefficients(session_, surfaces_.grid);
}

void PracticeModel::RemoveGraphs() {
    // The grid is redrawn first, then the target, then the asymptotes if shown, so each layer
    // lands on a clean grid.
    DrawEmptyGrid();
    DrawTargetAgain();
    if (state_.asymptotesShown) DrawAsymptotes();
    host_.focusEntry();
    controls_.removeGraphs.enabled = false;
}

std::optional<std::string> PracticeModel::MouseOverGrid(int column, int row) {
    // Hidden after a solve, so the read-out stays blank until the next problem turns it back on.
    if (!controls_.mouseReadoutShown) return std::nullopt;
    return mouse_.moved(column, row);
}

}  // namespace quorvane
