#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>

#include "games/tracker/BoardCopy.h"
#include "games/tracker/TrackerDisplay.h"
#include "platform/MessageLine.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/LabelMessageLine.h"
#include "ui/GraphingScreenParts.h"

namespace quorvane {

class Clipboard;
class EquationBoxWidget;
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

// What the Tracker game and replay screens share: the white screen with the message line, the
// equation box of 29 characters and the board (GraphingScreenParts), "Probe:" / "Tracker:" left of the
// box, the hidden count in its frame, the legend, the "Score" frame, the mouse read-out over the board
// (one line, or two in the small-display layout) and the axis end labels, which are printed on the
// board and on the screen behind it so that a label running past the board's edge stays whole. The
// screen behind the board also takes the equations a forfeit reveals.
class TrackerBoardScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBoxCells = 29;

    ~TrackerBoardScreen() override;

    QSize sizeHint() const override { return form_; }
    bool twin() const { return twin_; }

    PlotSurfaceWidget& gridWidget() { return parts_->grid(); }
    EquationBoxWidget& equationBox() { return parts_->box(); }
    QLabel& messageLabel() { return parts_->messageLabel(); }
    QLabel& probeOrTrackerLabel() { return *lblProbeOrTracker_; }
    QLabel& hiddenCountLabel() { return *lblSayHidden_; }
    QFrame& hiddenCountFrame() { return *shpFrameSayHidden_; }
    PlotSurfaceWidget& legendPicture() { return *picLegend_; }
    QLabel& scoreLabel() { return *lblShowScore_; }
    QLabel& scoreTitle() { return *lblScoreTitle_; }
    QFrame& scoreFrame() { return *shpScoreFrame_; }
    PlotSurfaceWidget& mouseLocation() { return *picMouseLoc_; }
    // The screen behind the board: the axis labels and the revealed equations are printed there.
    ImagePlotSurface& backdrop() { return *backdrop_; }
    const GridCopy& gridCopy() const { return *gridCopy_; }
    // The message as the game wrote it (carriage returns kept).
    std::string messageText() const { return messageLine_->text(); }
    std::string scoreText() const;
    std::string boxText() const { return parts_->boxText(); }
    // The read-out as printed (its two lines joined by a blank in the small-display layout), "" when
    // clear.
    const std::string& mouseText() const { return mouseText_; }
    QPushButton* button(const QString& name) const;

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
    QPushButton* addButton(const char* name, const char* caption, const QRect& place);
    MessageLine& message() { return *messageLine_; }
    MessageLine& scoreLine() { return *scoreLine_; }
    BoardCopy& boardCopy() { return *gridCopy_; }

    // The hidden count's caption (its lines joined by carriage return and line feed); an empty one
    // hides the count and its frame.
    void showHiddenCount(const std::string& caption);
    // The legend drawn afresh.
    void drawLegend(const Legend& legend);

    // The read-out for a board pixel, or cleared when the pixel is off the board.
    void showMouseLocation(QPoint pixel);
    void clearMouseLocation();
    // The four end labels of the axes on the board and behind it.
    void drawAxisLabels();
    bool isOnScreen(QObject* watched) const;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    std::unique_ptr<GraphingScreenParts> parts_;
    bool twin_;
    bool largeFonts_;
    QSize form_;

private:
    QLabel* lblProbeOrTracker_ = nullptr;
    QFrame* shpFrameSayHidden_ = nullptr;
    QLabel* lblSayHidden_ = nullptr;
    PlotSurfaceWidget* picLegend_ = nullptr;
    QFrame* shpScoreFrame_ = nullptr;
    QLabel* lblScoreTitle_ = nullptr;
    QLabel* lblShowScore_ = nullptr;
    std::unique_ptr<TrackerMessageLine> messageLine_;
    std::unique_ptr<LabelMessageLine> scoreLine_;
    PlotSurfaceWidget* picMouseLoc_ = nullptr;
    std::unique_ptr<ImagePlotSurface> backdrop_;
    std::unique_ptr<GridCopy> gridCopy_;
    std::string mouseText_;
};

// A button's colour as the screens give it (Switch and Cancel Replay red).
void PaintTrackerButton(QPushButton& button, const char* colour);

}  // namespace quorvane
