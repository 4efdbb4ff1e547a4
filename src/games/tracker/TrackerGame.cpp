/*
 * Runs one Tracker game on top of TrackerPlay. Open sets up the engine and level table;
 * NewGameSetUp then resets the state, makes the hidden graphs and fills the game record.
 * GraphEquation hands each shot to TrackerPlay, turns its outcome into a message, counts and
 * records it, and ends the game when the last graph is found. A win and a forfeit both end in
 * HideAfterEnd, after which over() makes Switch, GraphEquation and Forfeit do nothing.
 */
#include "games/tracker/TrackerGame.h"

#include <algorithm>
#include <cmath>

#include "engine/figures/GameFigures.h"
#include "engine/figures/ScoreDisplay.h"
#include "games/tracker/TrackerTexts.h"

namespace quorvane {

namespace {

// Index 0 stays zero; each type 1..GraphTypeCount sits at its own index.
TypePoints pointsOf(const LevelTable& table) {
    TypePoints points{};
    for (int type = 1; type <= GraphTypeCount; ++type)
        points[static_cast<std::size_t>(type)] = table.typePoints(type);
    return points;
}

}  // namespace

TrackerGame::TrackerGame(TrackerViews views, TrackerEntryHost& host, TrackerServices services,
                         bool smallLayout)
    : views_(views),
      host_(host),
      services_(services),
      smallLayout_(smallLayout),
      play_({views.grid, views.gridCopy, views.message}, StandardTypePoints) {}

TrackerGame::~TrackerGame() = default;

void TrackerGame::Open(const TrackerChoice& choice, bool largeFonts) {
    choice_ = choice;
    play_.SetUp();
    // Built before the type points are set and before NewGameSetUp, which needs it for type names
    // and the hidden graphs.
    table_ = std::make_unique<LevelTable>(services_.random);
    play_.SetTypePoints(pointsOf(*table_));
    NewGameSetUp(largeFonts);
}

void TrackerGame::NewGameSetUp(bool largeFonts) {
    if (services_.busy != nullptr) services_.busy->showBusy();
    shotCount_ = 0;
    history_ = ShotHistory{};
    revealed_.clear();
    graphed_ = false;
    won_ = false;
    forfeited_ = false;
    GraphRequest& r = play_.session().request();
    // Drawing is switched off and the request flagged as a Tracker shot while the hidden graphs
    // are made; both are set back at the end of setup.
    r.DrawEnabled = 0;
    r.TrackerShot = 1;
    r.TrackerFlag = 0;

    DrawGameGrid(views_.grid, 0);
    host_.showEntryPointer(true);

    const int n = choice_.graphs;
    std::array<std::string, 2> texts;
    if (choice_.mode != TrackerMode::Expert) {
        texts[0] = table_->typeName(choice_.typeOf(1));
        if (n > 1) texts[1] = table_->typeName(choice_.typeOf(2));
    }
    // Expert games pass empty names, so the legend holds no items; the types still set its
    // position p.
    legend_ = LegendOf(texts, {choice_.typeOf(1), n > 1 ? choice_.typeOf(2) : 0}, largeFonts);

    controls_ = TrackerControls{};
    controls_.scoreShown = scoreShown();
    if (scoreShown()) quorvane::ShowScore(views_.score, 0);

    play_.SetHiddenGraphs(MakeHiddenGraphs(*table_, play_.session(), choice_));

    record_ = TrackerGameRecord{};
    record_.hiddenGraphs.setAnsi(HiddenGraphsText(play_.graphs()));
    // All six slots are written, and slots past the game's graphs get 0 for both type and mark.
    for (int i = 1; i <= TrackerChoice::MaxGraphs; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        record_.trTypeA[k] = i <= graphCount() ? static_cast<std::int16_t>(play_.graphs()[k].type) : 0;
        record_.trTypeB[k] = i <= graphCount() ? static_cast<std::int16_t>(play_.graphs()[k].mark) : 0;
    }
    record_.shotList.setBlank();
    controls_.hiddenCountShown = hiddenLeft() > 0;

    if (services_.busy != nullptr) services_.busy->showIdle();
    r.DrawEnabled = -1;
    r.TrackerShot = 0;
    // Taken only after setup is finished and drawing is enabled again.
    views_.gridCopy.takeFromBoard();
}

void TrackerGame::ShowScore() {
    if (scoreShown()) quorvane::ShowScore(views_.score, play_.score());
}

void TrackerGame::Switch() {
    if (over() || !controls_.switchShown) return;
    host_.focusEntry();
    views_.message.setText("");
    // Toggles the shot kind: from Probe, the label becomes the Tracker label and the caption
    // offers Probe.
    const bool toTracker = play_.shotKind() == ShotKind::Probe;
    play_.setShotKind(toTracker ? ShotKind::Tracker : ShotKind::Probe);
    controls_.probeOrTrackerLabel = toTracker ? tracker_text::TrackerLabel : tracker_text::ProbeLabel;
    controls_.switchCaption = toTracker ? tracker_text::SwitchToProbe : tracker_text::SwitchToTracker;
    // After a graphed shot the box is emptied and Graph Equation disabled until new text is typed.
    if (graphed_) {
        host_.clearEntry();
        controls_.graphEquationEnabled = false;
    }
    graphed_ = false;
}

void TrackerGame::EquationChanged(const std::string& entryText) {
    if (!over()) controls_.graphEquationEnabled = !entryText.empty();
}

std::string TrackerGame::MessageOf(const ShotOutcome& outcome) const {
    using Result = ShotOutcome::Result;
    switch (outcome.result) {
        case Result::Refused:
            // A refusal keeps whatever message the check already put on the line.
            return views_.message.text();
        case Result::NotUnderstood:
            return tracker_text::NotUnderstood;
        case Result::LineAsTracker:
            return smallLayout_ ? tracker_text::LinesAreProbesSmall : tracker_text::LinesAreProbes;
        case Result::NotAProbe:
            return smallLayout_ ? tracker_text::ProbesAreLinesSmall : tracker_text::ProbesAreLines;
        case Result::ProbeOffScreen:
            return tracker_text::ProbeOffScreen;
        case Result::ProbeMarked:
            return tracker_text::ProbeCompleted;
        case Result::NoIntersections:
            return tracker_text::NoIntersections;
        case Result::NoGraph:
            return tracker_text::NoGraph;
        case Result::GraphOffScreen:
            return tracker_text::GraphOffScreen;
        case Result::Missed:
            return tracker_text::TrackerMissed;
        case Result::Found:
            break;
    }
    // For a find, two left gives the word followed by "There are 2 graphs left to find."; none
    // left gives "them all!", or "it!" when the game has one graph.
    const std::string word = outcome.exact ? tracker_text::Right : tracker_text::CloseEnough;
    const int h = hiddenLeft();
    if (h > 0) {
        std::string left = word + "  " + "There ";
        if (h == 1) {
            left += "is 1 graph";
        } else {
            left += "are ";
            left += std::to_string(h);
            left += " graphs";
        }
        return left + " left to find.";
    }
    return word + "  " + " You found " + (graphCount() > 1 ? "them all!" : "it!");
}

TrackerShotReport TrackerGame::GraphEquation(const std::string& entryText) {
    TrackerShotReport report;
    // Does nothing, with acted false, once the game is over or the button is hidden or disabled.
    if (over() || !controls_.graphEquationShown || !controls_.graphEquationEnabled) return report;
    report.acted = true;
    report.kind = play_.shotKind();
    host_.focusEntry();
    graphed_ = false;
    views_.message.setText("");
    host_.clearEntrySelection();

    report.outcome = play_.Shoot(entryText);
    const ShotOutcome& outcome = report.outcome;
    using Result = ShotOutcome::Result;
    if (outcome.result != Result::Refused) views_.message.setText(MessageOf(outcome));
    report.message = views_.message.text();

    // A refusal by the check, a line shot as a Tracker and a Probe that is not a line cost nothing, are
    // not recorded, and leave Graph Equation enabled.
    if (outcome.result == Result::Refused || outcome.result == Result::LineAsTracker ||
        outcome.result == Result::NotAProbe)
        return report;

    if (outcome.counted) {
        // Only counted shots raise the count, held at 32767 to fit the record's 16-bit field, and
        // enter the history. Uncounted ones still disable Graph Equation below.
        shotCount_ = std::min(shotCount_ + 1, 32767);
        history_.add(entryText, report.kind == ShotKind::Probe);
        ShowScore();
    }
    graphed_ = outcome.graphed;
    controls_.hiddenCountShown = hiddenLeft() > 0;
    controls_.graphEquationEnabled = false;
    // The game is won only on a Found shot that leaves no graph hidden.
    if (outcome.result == Result::Found && hiddenLeft() == 0) {
        EndWonGame(report);
        return report;
    }
    host_.showEntryPointer(true);
    return report;
}

void TrackerGame::EndWonGame(TrackerShotReport& report) {
    won_ = true;
    report.won = true;
    record_.trShotCount = static_cast<std::int16_t>(shotCount_);
    // Int(1000 x Rnd), clamped to 0..999.
    record_.gameId =
        static_cast<std::int16_t>(std::clamp(std::floor(1000.0 * services_.random.next()), 0.0, 999.0));
    record_.shotList = history_.shotList();

    controls_.mouseReadoutShown = false;
    host_.showEntryPointer(false);
    controls_.entryEnabled = false;

    const std::optional<RecordsSection> section = TrackerSectionOf(choice_.mode);
    if (section && services_.records != nullptr) {
        // The record goes to the offer as a StoredGame and is read back from it, so record_ keeps
        // whatever the offer leaves in it.
        StoredGame game = record_;
        report.offer =
            OfferFinishedGame(*services_.records, *section, static_cast<std::int16_t>(play_.score()), false,
                              game, views_.message, {});
        record_ = std::get<TrackerGameRecord>(game);
    }
    HideAfterEnd();
}

void TrackerGame::HideAfterEnd() {
    controls_.graphEquationShown = false;
    controls_.graphEquationEnabled = false;
    controls_.switchShown = false;
    controls_.forfeitShown = false;
    controls_.newGameShown = true;
    host_.focusGrid();
}

bool TrackerGame::Forfeit(Dialogs& dialogs) {
    if (over() || !controls_.forfeitShown) return false;
    host_.focusEntry();
    // Any answer but Yes returns focus to the grid and leaves the game running.
    if (dialogs.message(tracker_text::ForfeitQuestion, tracker_text::Title, DialogButtons::YesNo,
                        DialogIcon::Question) != DialogAnswer::Yes) {
        host_.focusGrid();
        return false;
    }
    forfeited_ = true;
    controls_.messageShown = false;
    controls_.mouseReadoutShown = false;
    host_.showEntryPointer(false);
    controls_.entryShown = false;
    controls_.probeOrTrackerLabelShown = false;
    controls_.hiddenCountShown = false;
    controls_.scoreShown = false;

    revealed_.clear();
    // Found graphs are skipped. Each one still hidden is drawn on the board in its mark's colour,
    // and its equation is kept for printing at every repaint.
    for (std::size_t i = 0; i < play_.graphs().size(); ++i) {
        const HiddenGraph& graph = play_.graphs()[i];
        if (graph.found) continue;
        RevealedEquation line;
        line.graph = static_cast<int>(i) + 1;
        line.mark = graph.mark;
        line.equation = graph.equation;
        line.colour = MarkColour(graph.mark);
        line.pieces = RevealedPieces(graph.equation);
        revealed_.push_back(line);
        play_.DrawHiddenGraph(graph, line.colour);
    }
    HideAfterEnd();
    return true;
}

}  // namespace quorvane
