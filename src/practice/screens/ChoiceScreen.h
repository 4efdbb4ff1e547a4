#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace quorvane {

// What the practice's three small choice screens (LQChoose, LQHyper, LQMixed) share: the title,
// OK (disabled until a choice is made, and pressed by Enter), and closing the screen's window once
// OK has opened the next screen.
class ChoiceScreen : public QWidget {
    Q_OBJECT

public:
    QLabel& title() { return *lblTitle_; }
    QPushButton& okButton() { return *btnOK_; }
    QSize sizeHint() const override { return panel_->size(); }

protected:
    ChoiceScreen(const char* objectName, const char* caption, const char* title, QWidget* parent);

    // OK was pressed (by the button or Enter) while it is enabled.
    virtual void confirmed() = 0;
    // The fixed-size panel that holds the screen's controls, centred in the screen (a maximised
    // window on a small display is larger than the panel).
    QWidget& panel() { return *panel_; }
    int panelWidth() const { return panel_->width(); }
    // Places OK centred at y and makes the panel that high (plus a margin).
    void placeOk(int y);
    // Takes the keyboard from the option just clicked, so it keeps no focus mark.
    void dropFocus() { setFocus(Qt::OtherFocusReason); }
    // Closes the window the screen stands in.
    void closeScreen();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    static QFont arial(int points, bool bold = false);

private:
    QWidget* panel_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QPushButton* btnOK_ = nullptr;
};

}  // namespace quorvane
