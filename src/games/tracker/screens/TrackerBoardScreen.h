#pragma once

#include <QFrame>
#include <QLabel>
#include <memory>
#include <string>

#include "games/common/GameBoardScreen.h"
#include "games/tracker/BoardCopy.h"
#include "games/tracker/TrackerDisplay.h"
#include "platform/MessageLine.h"
#include "platform/qt/ImagePlotSurface.h"

namespace quorvane {

class Clipboard;
class PlotSurfaceWidget;

// picGridCopy of the Tracker screens: a hidden picture of the board's size. Probes draw their marks on
// it as on the board; putting it back on the board wipes a missed Tracker's graph and keeps the marks.
class GridCopy : public BoardCopy {
public:
    explicit GridCopy(ImagePlotSurface& grid);
    PlotSurface& surface() override { return copy_; }
    void takeFromBoard() override;
    void putBackOnBoard() override;
    const ImagePlotSurface& picture() const { return copy_; }

private:
    ImagePlotSurface& grid_;
    ImagePlotSurface copy_;
};

// The message line of the Tracker screens: the small-display layout's messages break their lines with
// carriage returns, which the label shows as line breaks; the text handed back has them as given.
class TrackerMessageLine : public MessageLine {
public:
    explicit TrackerMessageLine(QLabel& label);
    std::string text() const override;
    void setText(const std::string& text) override;
    void repaint() override;

private:
    QLabel& label_;
};

// The board screen of the Tracker game and replay screens (GameBoardScreen), with the equation box of
// 29 characters, "Probe:" / "Tracker:" left of the box, the hidden count in its frame, the legend, the
// read-out column 168 pixels wide in the small-display layout and the hidden copy of the board. The
// screen behind the board also takes the equations a forfeit reveals.
class TrackerBoardScreen : public GameBoardScreen {
    Q_OBJECT

public:
    static constexpr int kBoxCells = 29;

    ~TrackerBoardScreen() override;

    QLabel& probeOrTrackerLabel() { return *lblProbeOrTracker_; }
    QLabel& hiddenCountLabel() { return *lblSayHidden_; }
    QFrame& hiddenCountFrame() { return *shpFrameSayHidden_; }
    PlotSurfaceWidget& legendPicture() { return *picLegend_; }
    const GridCopy& gridCopy() const { return *gridCopy_; }
    // The message as the game wrote it (carriage returns kept).
    std::string messageText() const { return messageLine_->text(); }

protected:
    TrackerBoardScreen(bool twin, bool largeFonts, QWidget* parent);

    // Builds the shared parts; the box is measured (or set up for display only) and its width returned.
    int buildParts(Clipboard& clipboard, bool displayOnlyBox);
    struct Places {
        QSize form;
        GraphingScreenLayout parts;
        QRect probeOrTracker;
        QRect hiddenCount;
        QRect legend;
        QRect scoreFrame;
        QRect mouse;
    };
    // Places them once the screen knows its layout.
    void placeParts(const Places& places);
    MessageLine& message() { return *messageLine_; }
    BoardCopy& boardCopy() { return *gridCopy_; }

    // The hidden count's caption (its lines joined by carriage return and line feed); an empty one
    // hides the count and its frame.
    void showHiddenCount(const std::string& caption);
    // The legend drawn afresh.
    void drawLegend(const Legend& legend);

private:
    QLabel* lblProbeOrTracker_ = nullptr;
    QFrame* shpFrameSayHidden_ = nullptr;
    QLabel* lblSayHidden_ = nullptr;
    PlotSurfaceWidget* picLegend_ = nullptr;
    std::unique_ptr<TrackerMessageLine> messageLine_;
    std::unique_ptr<GridCopy> gridCopy_;
};

}  // namespace quorvane
