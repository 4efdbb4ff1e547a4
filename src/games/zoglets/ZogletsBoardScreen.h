#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>

#include "games/zoglets/GameLevel.h"
#include "platform/qt/ImagePlotSurface.h"
#include "platform/qt/LabelMessageLine.h"
#include "ui/GraphingScreenParts.h"

namespace quorvane {

class Clipboard;
class EquationBoxWidget;
class PlotSurfaceWidget;

// What the Zoglets game and replay screens share: the white screen with the message line, the equation
// box and the board (GraphingScreenParts), the "Score" frame, the mouse read-out over the board (one
// line, or two in the small-display layout) and the axis end labels, which are printed on the board and
// on the screen behind it so that a label running past the board's edge stays whole.
class ZogletsBoardScreen : public QWidget {
    Q_OBJECT

public:
    ~ZogletsBoardScreen() override;

    QSize sizeHint() const override { return form_; }
    GameLevel level() const { return level_; }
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
    std::string messageText() const;
    std::string scoreText() const;
    std::string boxText() const { return parts_->boxText(); }
    // The read-out as printed (its two lines joined by a blank in the small-display layout), "" when
    // clear.
    const std::string& mouseText() const { return mouseText_; }

protected:
    ZogletsBoardScreen(GameLevel level, bool twin, bool largeFonts, QWidget* parent);

    // Builds the shared parts; the box is measured (or set up for display only) and its width returned.
    int buildParts(Clipboard& clipboard, bool displayOnlyBox);
    // Places them once the screen knows its layout.
    void placeParts(const QSize& form, const GraphingScreenLayout& parts, const QRect& scoreFrame,
                    const QRect& mouse);
    QPushButton* addButton(const char* name, const char* caption, const QRect& place);
    MessageLine& scoreLine() { return *scoreLine_; }

    // The read-out for a board pixel, or cleared when the pixel is off the board.
    void showMouseLocation(QPoint pixel);
    void clearMouseLocation();
    // The four end labels of the axes on the board and behind it.
    void drawAxisLabels();
    bool isOnScreen(QObject* watched) const;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<GraphingScreenParts> parts_;
    GameLevel level_;
    bool twin_;
    bool largeFonts_;
    QSize form_;

private:
    void makeBackdrop(const QSize& size);

    QFrame* shpScoreFrame_ = nullptr;
    QLabel* lblScoreTitle_ = nullptr;
    QLabel* lblShowScore_ = nullptr;
    std::unique_ptr<LabelMessageLine> scoreLine_;
    PlotSurfaceWidget* picMouseLoc_ = nullptr;
    std::unique_ptr<ImagePlotSurface> backdrop_;
    std::string mouseText_;
};

// A button's colour as the screens give it (Undo Last Shot and Cancel Replay red, Restart Game grey).
void PaintButton(QPushButton& button, const char* colour);

}  // namespace quorvane
