#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "levels/LevelTableText.h"
#include "practice/PracticeModel.h"
#include "practice/screens/LQGridLayout.h"
#include "ui/GraphingScreenParts.h"

namespace quorvane {

class Clipboard;
class EquationBoxWidget;
class PlotSurfaceWidget;
class Random;
class ScreenCommands;

// The practice screen: the target drawn in cyan on the standard grid, the equation box in which the
// student writes its equation, " Graph Equation" and the verdict on the message line, " Next Level"
// or " Another Problem" once solved, " &See Answer", " Show &Asymptotes", " &Remove Graphs", the level
// box and the mouse read-out. The small-display twin (LQGridX) is the same screen laid out for an
// 800 x 600 display. It never writes files.
class LQGrid : public QWidget, private PracticeHost {
    Q_OBJECT

public:
    struct Options {
        bool twin = false;  // the small-display layout
        // The program's own level table; another only to see how a broken one is reported.
        std::string_view levelTableText = LevelTableText;
    };

    // Opens on the first problem. A broken level table throws LevelTableError before anything is
    // shown.
    LQGrid(const PracticeStart& start, Clipboard& clipboard, Random& random, Options options,
           QWidget* parent = nullptr);
    ~LQGrid() override;

    QSize sizeHint() const override;
    bool twin() const { return options_.twin; }
    PracticeModel& model() { return *model_; }
    const LQGridLayout& layoutOfScreen() const { return layout_; }
    // The main window's Edit commands, which go to the box while it takes keys.
    ScreenCommands* commands() const { return commands_; }

    // --- What the buttons (and Enter on the default one) do
    void graphEquation();
    void nextLevel();
    void anotherProblem();
    void seeAnswer();
    void showAsymptotes();
    void removeGraphs();

    // --- The controls, for the window and for tests
    // "btnOK", "btnRemoveGraphs", "btnSeeAnswer", "btnShowAsymptotes", "btnNextLevel",
    // "btnAnotherProblem".
    QPushButton* button(const QString& name) const;
    EquationBoxWidget& equationBox() { return parts_->box(); }
    PlotSurfaceWidget& gridWidget() { return parts_->grid(); }
    PlotSurfaceWidget& answerBox() { return *picSeeAnswer_; }
    PlotSurfaceWidget& mouseLocation() { return *picMouseLoc_; }
    QLabel& messageLabel() { return parts_->messageLabel(); }
    QLabel& equationCaption() { return parts_->equationCaption(); }
    QLabel& levelLabel() { return *lblShowLevel_; }
    QFrame& levelFrame() { return *shpFrameLevel_; }
    std::string boxText() const { return parts_->boxText(); }
    std::string messageText() const;
    // The read-out as printed (its two lines joined by a blank on the small display), "" when clear.
    const std::string& mouseText() const { return mouseText_; }
    void focusEquationBox() { parts_->focusBox(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // PracticeHost
    void emptyEntry() override;
    void clearEntrySelection() override;
    void focusEntry() override;
    void focusGrid() override;
    void redrawEntry() override;

    void buildControls(Clipboard& clipboard);
    QPushButton* addButton(const char* name, const char* caption, const QRect& place);
    // Shows the model's controls: visibility, enabling, the default button, the box, the level box,
    // the answer box and the read-out.
    void showControls();
    void pressDefault();
    void entryChanged();
    bool screenKey(QEvent* event);
    bool isOnScreen(QObject* watched) const;
    void gridMouseMoved(QPoint pixel);
    void printMouseLocation(const std::string& line);
    void clearMouseLocation();

    Options options_;
    LQGridLayout layout_;
    std::unique_ptr<GraphingScreenParts> parts_;
    PlotSurfaceWidget* picSeeAnswer_ = nullptr;
    PlotSurfaceWidget* picMouseLoc_ = nullptr;
    QFrame* shpFrameLevel_ = nullptr;
    QLabel* lblShowLevel_ = nullptr;
    std::string mouseText_;
    std::unique_ptr<PracticeModel> model_;
    ScreenCommands* commands_ = nullptr;
};

}  // namespace quorvane
