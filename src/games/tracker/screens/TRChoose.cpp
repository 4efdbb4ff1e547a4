/*
 * Builds the type-choice screen for a practice or Novice Tracker game and runs its choice in two
 * steps. The constructor lays out the graph-count line, a prompt picture, one radio option per
 * choosable type and a narrow picture for the marks beside them. A click goes through choose,
 * which stores the type for the mark being chosen (mark_) in types_ and moves the drawn mark by
 * drawing it again in a not-xor pen. confirmed either moves on from X to O, disabling the taken
 * type, or builds the TrackerChoice and hands it to the chosen handler; cancelled picks its
 * handler by which mark is being chosen.
 */
#include "games/tracker/screens/TRChoose.h"

#include "engine/figures/TrackerMarks.h"
#include "platform/qt/PlotSurfaceWidget.h"

namespace quorvane {

namespace {

// The option column's left edge and first option's top, in panel pixels; each option is
// OptionHeight tall, and MarkAreaWidth is the width of the mark picture placed left of the column.
constexpr int OptionsLeft = 150;
constexpr int OptionsTop = 148;
constexpr int OptionHeight = 26;
constexpr int MarkAreaWidth = 18;

}  // namespace

// A Novice game always gets 3 graphs whatever graphs is passed; the screen's subtitle also follows
// the mode.
TRChoose::TRChoose(TrackerMode mode, int graphs, Random& random, bool largeFonts, Handlers handlers,
                   QWidget* parent)
    : TrackerChoiceScreen("TRChoose", "Tracker", mode == TrackerMode::Novice ? "Novice Game" : "Practice",
                          true, parent),
      mode_(mode),
      graphs_(mode == TrackerMode::Novice ? 3 : graphs),
      random_(random),
      largeFonts_(largeFonts),
      handlers_(std::move(handlers)) {
    // The plural "s" is left off only for one graph, e.g. "There will be 1 graph to find."
    lblGraphs_ = new QLabel(QStringLiteral("There will be %1 graph%2 to find.")
                                .arg(graphs_)
                                .arg(graphs_ == 1 ? QString() : QStringLiteral("s")),
                            &panel());
    lblGraphs_->setObjectName(QStringLiteral("lblGraphs"));
    lblGraphs_->setFont(arial(12));
    lblGraphs_->setAlignment(Qt::AlignCenter);
    lblGraphs_->setGeometry(12, 52, panelWidth() - 24, 24);

    picPrompt_ = new PlotSurfaceWidget(panelWidth() - 60, 46, &panel());
    picPrompt_->setObjectName(QStringLiteral("picPrompt"));
    picPrompt_->setFocusPolicy(Qt::NoFocus);
    picPrompt_->move(60, 88);
    picPrompt_->surface().setFont(FontSpec{"Arial", 12, false, false});

    const char* names[ChoosableTypeCount] = {"Line", "Parabola", "Circle", "Ellipse",
                                             "Hyperbola (two kinds)"};
    // Each option takes 32 pixels (26 high plus a 6-pixel gap); markCentre and the mark picture's
    // height use the same pitch.
    optionPitch_ = OptionHeight + 6;
    for (int k = 0; k < ChoosableTypeCount; ++k) {
        auto* option = new QRadioButton(QString::fromLatin1(names[k]), &panel());
        option->setObjectName(QStringLiteral("Option%1").arg(k));
        option->setFont(arial(11));
        option->setGeometry(OptionsLeft, OptionsTop + k * optionPitch_, 220, OptionHeight);
        // Clicks go through choose, which ignores disabled options, so the type already taken by X
        // can't be chosen again for O.
        connect(option, &QRadioButton::clicked, this, [this, k] {
            choose(k);
            dropFocus();
        });
        options_[static_cast<std::size_t>(k)] = option;
    }
    // The marks stand in their own picture left of the options, its top at the first option's top.
    picMarks_ = new PlotSurfaceWidget(MarkAreaWidth, ChoosableTypeCount * optionPitch_, &panel());
    picMarks_->setObjectName(QStringLiteral("picMarks"));
    picMarks_->setFocusPolicy(Qt::NoFocus);
    picMarks_->move(OptionsLeft - MarkAreaWidth - 6, OptionsTop);
    picMarks_->surface().clear();

    // Buttons sit 14 pixels below the last option slot: 148 + 5 * 32 + 14 = 322.
    placeButtons(OptionsTop + ChoosableTypeCount * optionPitch_ + 14);
    // mark_ starts at 1, so the first prompt asks for the X type.
    showPrompt();
    // Cancel is there from the start only in practice; OK waits for a type.
    showCancel(mode_ == TrackerMode::Practice);
}

QPoint TRChoose::markCentre(int index) const {
    // The mark sits at x 8 and 7 pixels down its option's slot, 3 lower with large fonts; e.g.
    // option 2 without large fonts is centred at (8, 71).
    return QPoint(8, 7 + index * optionPitch_ + (largeFonts_ ? 3 : 0));
}

void TRChoose::drawMark(int mark, int index) {
    ImagePlotSurface& s = picMarks_->surface();
    const QPoint c = markCentre(index);
    // Drawing the same mark twice at one place in a not-xor pen undoes it, which choose relies on
    // to erase the old mark; the pen goes back to copy afterwards.
    s.setRasterMode(PlotSurface::RasterMode::NotXorPen);
    if (mark == 1)
        DrawSmallXMark(s, c.x(), c.y());
    else
        DrawSmallOMark(s, c.x(), c.y());
    s.setRasterMode(PlotSurface::RasterMode::CopyPen);
}

void TRChoose::choose(int index) {
    if (index < 0 || index >= ChoosableTypeCount || !options_[static_cast<std::size_t>(index)]->isEnabled())
        return;
    // OK is enabled as soon as the current mark has any type.
    okButton().setEnabled(true);
    // A reference into types_, so the assignment below stores the choice for the current mark.
    int& type = types_[static_cast<std::size_t>(mark_ - 1)];
    // Choosing the same type again returns early, since drawing the mark a second time would erase
    // it.
    if (type == index + 1) return;
    // The mark drawn beside the type chosen before is erased by drawing it again.
    if (type != 0) drawMark(mark_, type - 1);
    // Types are stored 1-based so that 0 can mean none: option 0, "Line", is stored as 1.
    type = index + 1;
    drawMark(mark_, index);
}

void TRChoose::showPrompt() {
    promptLines_ =
        mark_ == 1 ? std::array<std::string, 2>{"Choose a type of graph to be marked", "with "}
                   : std::array<std::string, 2>{"Now choose a different type of graph", "to be marked with "};
    ImagePlotSurface& s = picPrompt_->surface();
    s.clear();
    s.setPenColour(colours::Black);
    s.moveTo(0, 0);
    s.text(promptLines_[0]);
    // The second line starts 2 pixels below the first line's height.
    const int secondTop = s.textHeight(promptLines_[0]) + 2;
    s.moveTo(0, secondTop);
    s.text(promptLines_[1]);
    const int end = s.textWidth(promptLines_[1]);
    // The mark 8 pixels right of the text's end and 7 pixels below the line's top, then "'s:".
    const int markY = secondTop + 7 + (largeFonts_ ? 3 : 0);
    if (mark_ == 1)
        DrawSmallXMark(s, end + 8, markY);
    else
        DrawSmallOMark(s, end + 8, markY);
    s.moveTo(end + 20, secondTop);
    s.text("'s:");
}

void TRChoose::confirmed() {
    const int first = types_[0];
    if (first == 0) return;
    // A one-graph practice game needs only the X type; a two-graph practice game and a Novice game
    // (3 graphs) need two.
    const bool twoTypes = graphs_ > 1;
    if (mark_ == 1 && twoTypes) {
        // The first type is taken: its option can be chosen no more.
        QRadioButton* taken = options_[static_cast<std::size_t>(first - 1)];
        // An auto-exclusive radio button can't be unchecked directly, so exclusivity is turned off
        // around setChecked(false).
        taken->setAutoExclusive(false);
        taken->setChecked(false);
        taken->setAutoExclusive(true);
        taken->setEnabled(false);
        mark_ = 2;
        showPrompt();
        showCancel(true);
        // OK waits again until an O type is chosen.
        okButton().setEnabled(false);
        return;
    }
    if (twoTypes && types_[1] == 0) return;
    // Novice passes both types and the random source to NoviceChoice; practice passes the second
    // type only when there are two graphs.
    const TrackerChoice choice =
        mode_ == TrackerMode::Novice
            ? NoviceChoice(first, types_[1], random_)
            : PracticeChoice(first, twoTypes ? std::optional<int>(types_[1]) : std::nullopt);
    if (handlers_.chosen) handlers_.chosen(choice);
    closeScreen();
}

void TRChoose::cancelled() {
    if (mark_ == 1) {
        // On the first step of a Novice game, Cancel does nothing and the screen stays open.
        if (mode_ != TrackerMode::Practice) return;
        if (handlers_.backToPractice) handlers_.backToPractice();
    } else if (handlers_.again) {
        // On the second step, Cancel calls again, so the choice restarts from the X type.
        handlers_.again();
    }
    closeScreen();
}

}  // namespace quorvane
