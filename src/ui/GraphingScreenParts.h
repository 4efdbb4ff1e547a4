#pragma once

#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <memory>
#include <string>

#include "entry/EquationEntry.h"
#include "platform/qt/LabelMessageLine.h"

class QWidget;

namespace quorvane {

class Clipboard;
class EquationBoxWidget;
class PlotSurfaceWidget;

// Where the shared controls of a graphing screen stand, in the screen's pixels.
struct GraphingScreenLayout {
    QRect message;          // lblMessage
    QRect equationCaption;  // lblEquation, "Equation :" right-aligned before the box
    QPoint box;             // picEqArrow's top left
    QRect graphButton;      // btnOK, " Graph Equation"
    QRect grid;             // the grid picture
};

// What every screen with an equation box, a grid and a message line is built from: the message
// label and its message line, the "Equation :" caption, the equation box (which previews the keys
// of the whole screen), the " Graph Equation" button and the grid picture. The grapher, the
// practice and both games make theirs from this and add their own controls beside it.
class GraphingScreenParts {
public:
    struct Options {
        ScreenKind kind = ScreenKind::Grapher;
        int maxCells = 60;            // the box's cells
        int gridWidth = 601;          // the grid picture's size in pixels
        int gridHeight = 481;
        int messagePoints = 12;       // the message label's Arial size
        bool messageWraps = false;    // the small-display layouts' tall message box
        const char* gridName = "picGrid";
    };

    GraphingScreenParts(QWidget& screen, Clipboard& clipboard, const Options& options);
    ~GraphingScreenParts();
    GraphingScreenParts(const GraphingScreenParts&) = delete;
    GraphingScreenParts& operator=(const GraphingScreenParts&) = delete;

    // Sets up the box for its cells and puts every part at its place. Returns the box's width, which
    // a screen may need to place the caption and the button beside it (call place again then).
    int setUpBox();
    void place(const GraphingScreenLayout& layout);

    QLabel& messageLabel() { return *message_; }
    MessageLine& message() { return *messageLine_; }
    QLabel& equationCaption() { return *caption_; }
    EquationBoxWidget& box() { return *box_; }
    QPushButton& graphButton() { return *button_; }
    PlotSurfaceWidget& grid() { return *grid_; }

    // The box's text in entry form.
    std::string boxText() const;
    // Gives the keyboard to the box.
    void focusBox();

private:
    QWidget& screen_;
    Options options_;
    QLabel* message_ = nullptr;
    std::unique_ptr<LabelMessageLine> messageLine_;
    QLabel* caption_ = nullptr;
    EquationBoxWidget* box_ = nullptr;
    QPushButton* button_ = nullptr;
    PlotSurfaceWidget* grid_ = nullptr;
};

}  // namespace quorvane
