#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/GraphSession.h"
#include "help/PageLayout.h"
#include "ui/Program.h"

namespace quorvane {

class BoxScreenCommands;
class Clipboard;
class EquationBoxWidget;
class ImagePlotSurface;
class LabelMessageLine;
class MessageLine;
class PlotSurfaceWidget;
class ScreenCommands;

// "How to Write Equations": exponents, the convenience keys and equation editing in the text pictures
// `picExponents`, `picConvenienceKeys` and `picEquationEditing`, and below them "Practice here:" with a
// working equation box of 29 cells and its message line. Enter checks the equation in the box as the
// program the screen belongs to would (its message tells what is wrong); nothing is graphed.
class HowToWrite : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxCells = 29;

    struct Options {
        bool largeFonts = false;
    };

    HowToWrite(Program program, Clipboard& clipboard, Options options, QWidget* parent = nullptr);
    ~HowToWrite() override;

    // The program the screen belongs to (1..4); its equations are checked as that program checks them.
    Program program() const { return program_; }
    void setProgram(Program program);

    EquationBoxWidget& box() { return *box_; }
    QLabel& messageLabel() { return *lblMessage_; }
    MessageLine& message();
    // The Edit menu's commands, which act on the box.
    ScreenCommands* commands();
    // The text picture of the given name, or null.
    PlotSurfaceWidget* picture(const QString& name) const;
    const PlacedPage& placedPage() const { return placed_; }
    const GraphSession& session() const { return session_; }

    // Enter: the equation in the box is checked, the selection given up first.
    CheckResult checkEquation();
    // Gives the keyboard to the box.
    void focusBox();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Program program_;
    std::unique_ptr<ImagePlotSurface> measure_;
    std::unique_ptr<PageLayout> layout_;
    PlacedPage placed_;
    GraphSession session_;

    QWidget* panel_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    std::vector<QLabel*> headings_;
    std::vector<PlotSurfaceWidget*> pictures_;
    QLabel* lblPractice_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    std::unique_ptr<LabelMessageLine> messageLine_;
    EquationBoxWidget* box_ = nullptr;
    BoxScreenCommands* commands_ = nullptr;
};

// The mode in which a program's equations are checked.
GraphMode CheckingModeOf(Program program);

}  // namespace quorvane
