#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "entry/EquationEntry.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/LabelMessageLine.h"
#include "ui/GraphingScreenParts.h"

class QKeyEvent;

namespace quorvane {

class Clipboard;
class EquationBoxWidget;
class PlotSurfaceWidget;

// What the game and replay screens of both games share: the white screen with the message line, the
// equation box and the board of 601 x 481 pixels (GraphingScreenParts), the "Score" frame, the mouse
// read-out over the board (one line, or two in the small-display layout) and the axis end labels,
// which are printed on the board and on the screen behind it (the backdrop) so that a label running
// past the board's edge stays whole. Each game builds its own controls around these and places them.
class GameBoardScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBoardWidth = 601;
    static constexpr int kBoardHeight = 481;

    ~GameBoardScreen() override;

    QSize sizeHint() const override { return form_; }
    bool twin() const { return twin_; }

    PlotSurfaceWidget& gridWidget() { return parts_->grid(); }
    EquationBoxWidget& equationBox() { return parts_->box(); }
    QLabel& messageLabel() { return parts_->messageLabel(); }
    QLabel& scoreLabel() { return *lblShowScore_; }
    QLabel& scoreTitle() { return *lblScoreTitle_; }
    QFrame& scoreFrame() { return *shpScoreFrame_; }
    PlotSurfaceWidget& mouseLocation() { return *picMouseLoc_; }
    // The screen behind the board, where the axis labels are printed too.
    ImagePlotSurface& backdrop() { return *backdrop_; }
    std::string scoreText() const;
    std::string boxText() const { return parts_->boxText(); }
    // The read-out as printed (its two lines joined by a blank in the small-display layout), "" when
    // clear.
    const std::string& mouseText() const { return mouseText_; }
    // One of the screen's own buttons by its name.
    QPushButton* button(const QString& name) const;

protected:
    GameBoardScreen(bool twin, bool largeFonts, QWidget* parent);

    // The message line, the box of boxCells characters and the board, whose pen is black and whose
    // font is the axis labels'.
    void buildBoard(Clipboard& clipboard, ScreenKind kind, int boxCells);
    // The score frame (its title as given) and the mouse read-out, twinReadoutWidth pixels wide in the
    // small-display layout.
    void buildScoreAndReadout(const char* scoreTitle, int twinReadoutWidth);
    // The box measured (or set up for display only); its width.
    int setUpBox(bool displayOnly);
    // Places the shared parts once the screen knows its layout, and makes the backdrop of the form's
    // size.
    void placeBoard(const QSize& form, const GraphingScreenLayout& parts, const QRect& scoreFrame,
                    const QRect& mouse);
    // A fresh white backdrop of the size, its font and pen those of the axis labels.
    void makeBackdrop(const QSize& size);
    bool hasBackdrop() const { return backdrop_ != nullptr; }
    // A button of the screen: bold Arial 10, never taking the keyboard, which stays with the box (or
    // the board once the game is over); Enter and Esc reach the screen's own key handling.
    QPushButton* addButton(const char* name, const char* caption, const QRect& place);
    MessageLine& scoreLine() { return *scoreLine_; }

    // The read-out for a board pixel, or cleared when the pixel is off the board.
    void showMouseLocation(QPoint pixel);
    void clearMouseLocation();
    // The four end labels of the axes on the board and behind it, in black whatever colour the last
    // shot left the board's pen in.
    void drawAxisLabels();
    // The labels printed again, once, after a shot drew over them (axisLabelsOverdrawn).
    void redrawAxisLabels();
    void axisLabelsOverdrawn() { labelsDrawn_ = false; }
    // The replays print the labels at once, then again on each tick of a one-second timer when a shot
    // drew over them, until the replay leaves.
    void startAxisLabelTicks();
    void stopAxisLabelTicks() { tmrGridLabels_.stop(); }

    bool isOnScreen(QObject* watched) const;
    // The read-out goes when the mouse moves onto another control of the screen or leaves the board.
    void followMouseOffBoard(QObject* watched, QEvent* event);
    // A key the box takes: typed or edited keys reach the box before any shortcut of the same key
    // (ShortcutOverride is accepted), and a key the box used calls edited. False when the box does
    // not want the key.
    bool giveKeyToBox(QEvent* event, const std::function<void()>& edited);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    std::unique_ptr<GraphingScreenParts> parts_;
    bool twin_;
    bool largeFonts_;
    QSize form_;

private:
    int boxCells_ = 0;
    QFrame* shpScoreFrame_ = nullptr;
    QLabel* lblScoreTitle_ = nullptr;
    QLabel* lblShowScore_ = nullptr;
    std::unique_ptr<LabelMessageLine> scoreLine_;
    PlotSurfaceWidget* picMouseLoc_ = nullptr;
    std::unique_ptr<ImagePlotSurface> backdrop_;
    std::string mouseText_;
    bool labelsDrawn_ = false;
    QTimer tmrGridLabels_;
};

// The keys both games' screens answer themselves: Enter (Return or the keypad's) and Esc, pressed
// without Ctrl or Alt.
enum class ScreenKey { Other, Enter, Escape };
ScreenKey ScreenKeyOf(const QKeyEvent& key);

// A frame with a round black edge on white, as the score and the hidden count stand in.
QFrame* RoundFrame(const char* name, QWidget* parent);

// A button's colour as the screens give it (red for Undo Last Shot, Switch and Cancel Replay, grey for
// Restart Game).
void PaintButton(QPushButton& button, const char* colour);

// The score frame's parts, inside it.
QRect ScoreTitleIn(const QRect& frame);
QRect ScoreDigitsIn(const QRect& frame);

}  // namespace quorvane
