#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace quorvane {

// What Tracker's three choice screens (TRPractice, TRChoose, TRExpert) share: the title, OK (disabled
// until a choice is made, and pressed by Enter), Cancel where a screen has one (pressed by Esc while
// shown), and closing the screen's window once it has opened the next screen.
class TrackerChoiceScreen : public QWidget {
    Q_OBJECT

public:
    QLabel& title() { return *lblTitle_; }
    QPushButton& okButton() { return *btnOK_; }
    // Null on a screen without Cancel.
    QPushButton* cancelButton() { return btnCancel_; }
    QSize sizeHint() const override { return panel_->size(); }

protected:
    TrackerChoiceScreen(const char* objectName, const char* caption, const char* title, bool withCancel,
                        QWidget* parent);

    // OK was pressed (by the button or Enter) while it is enabled.
    virtual void confirmed() = 0;
    // Cancel was pressed (by the button or Esc) while it is shown.
    virtual void cancelled() {}

    // The fixed-size panel that holds the screen's controls, centred in the screen (a maximised
    // window is larger than the panel).
    QWidget& panel() { return *panel_; }
    int panelWidth() const { return panel_->width(); }
    // Places OK (and Cancel beside it) at y and makes the panel that high (plus a margin).
    void placeButtons(int y);
    // Shows or hides Cancel; OK stands alone in the middle while Cancel is hidden.
    void showCancel(bool shown);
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
    void lineUpButtons();

    QPushButton* btnCancel_ = nullptr;
    int buttonsTop_ = 0;
};

}  // namespace quorvane
