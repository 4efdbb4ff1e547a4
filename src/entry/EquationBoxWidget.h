#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "entry/EquationBox.h"

class QKeyEvent;

namespace quorvane {

class PlotSurfaceWidget;
class ImagePlotSurface;

// Hosts one equation box on a screen: a white picture surface one text line high, fed with the
// keys the screen previews, the mouse, and the 500 ms blink timer `tmrEqArrow`. An editing box shows
// the I-beam pointer; a display-only box (the replay screens) shows the arrow and takes no input.
class EquationBoxWidget : public QWidget {
    Q_OBJECT

public:
    EquationBoxWidget(ScreenKind kind, MessageLine& messages, Clipboard& clipboard,
                      QWidget* parent = nullptr);
    ~EquationBoxWidget() override;

    // Sizes the box for maxCells cells, centres it across its parent (except on How to Write
    // Equations, which places its box itself), starts the blink timer and activates the pointer.
    // Setting up again with the same number of cells keeps the text and the undo history; another
    // number of cells starts a fresh box.
    void SetUpEntry(int maxCells);
    // The same for a display-only box, without the timer.
    void SetUpEntryDisplay(int maxCells);

    // Gives the box the keys of every widget of `screen`, wherever the focus is on it.
    void PreviewKeysOf(QWidget* screen);
    // For a screen that previews its keys itself: true when the box used the key.
    bool PreviewKey(const QKeyEvent& event);

    // With large fonts the pi symbol stands one pixel higher.
    void setLargeFonts(bool largeFonts);

    bool isSetUp() const { return box_ != nullptr; }
    bool isDisplayOnly() const { return displayOnly_; }
    // The box; valid once set up.
    EquationBox& box() { return *box_; }
    ImagePlotSurface& surface();
    PlotSurfaceWidget* surfaceWidget() { return surfaceWidget_; }
    // The blink timer; screens may hang their own work on its ticks.
    QTimer& tmrEqArrow() { return tmrEqArrow_; }

public slots:
    // One tick of the blink timer.
    void Tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetUp(int maxCells, bool displayOnly);
    void ConnectMouse();
    bool IsOnScreen(QObject* watched) const;

    ScreenKind kind_;
    MessageLine& messages_;
    Clipboard& clipboard_;
    bool largeFonts_ = false;
    bool displayOnly_ = false;
    PlotSurfaceWidget* surfaceWidget_ = nullptr;
    std::unique_ptr<EquationBox> box_;
    QTimer tmrEqArrow_;
    QPointer<QWidget> screen_;
    QPointer<QObject> screenFilter_;
};

}  // namespace quorvane
