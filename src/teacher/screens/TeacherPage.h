#pragma once

#include <QWidget>
#include <functional>

#include "teacher/TeacherScreen.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorvane {

class TeacherFrame;

// One Teacher Options screen as the frame shows it: the two header lines on top ("Records File Name:"
// with the path, "Title:" with the title), the screen's own controls below, and where the screen goes
// next. A screen that closes by its window button goes where windowClosed() says; a screen the frame
// replaces, or that gives way to another program's window, just closes.
class TeacherPage : public QWidget {
    Q_OBJECT

public:
    // The column's width and the height its texts need at that width.
    QSize sizeHint() const override;

    // The Teacher Options menu is usable while this screen is active (the password screens say no).
    virtual bool menuEnabled() const { return true; }
    // Whether the window has its window button (the screens that must be finished have none).
    virtual bool controlBox() const { return true; }
    // Runs once the screen shows; the step of a screen that could not open (its file unreadable).
    virtual TeacherStep shown() { return stay(); }
    // Runs each time the screen becomes the active one.
    virtual void activated() {}
    // Where the window button leads.
    virtual TeacherStep windowClosed() { return goTo(TeacherScreen::MainMenu); }

    // The frame replaces the screen: its closing leads nowhere.
    void setLeaving(bool leaving = true) { leaving_ = leaving; }
    bool leaving() const { return leaving_; }
    // Shows the Teacher Options file's path and title again.
    void refreshHeader();

    // The texts of the header lines.
    QString headerPath() const;
    QString headerTitle() const;

protected:
    TeacherPage(TeacherFrame& frame, const char* objectName, bool withHeader = true,
                QWidget* parent = nullptr);

    TeacherFrame& frame() { return frame_; }
    // The screen goes on as the step says.
    void go(TeacherStep step);
    // The column under the header that the screen fills.
    QVBoxLayout& body() { return *body_; }

    // Parts every screen is built from.
    QLabel* heading(const QString& text, const char* objectName);
    QLabel* text(const QString& text, const char* objectName, int points = 10, bool bold = false);
    QPushButton* button(const QString& caption, const char* objectName);
    // A row of buttons, centred.
    QBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);
    static QFont font(int points, bool bold = false);
    // Width of the body's column.
    static constexpr int kBodyWidth = 600;
    void setBodyWidth(int width);
    // The body as wide as wanted (never narrower than kBodyWidth) within the room the workspace gives
    // the window; a screen whose lines are wider shortens them.
    void fitBodyWidth(int wanted);
    // A heading, two texts and OK / Cancel (the screens that explain what the next dialog is for). OK
    // hides the texts and buttons and runs onOk; Cancel goes back to OTMainMenu.
    void addIntroduction(const char* headingText, const char* text1, const char* text2,
                         std::function<void()> onOk);

    void closeEvent(QCloseEvent* event) override;
    // A screen whose content grows (a notice, the created file's text) makes its window larger.
    bool event(QEvent* event) override;

private:
    TeacherFrame& frame_;
    QWidget* column_ = nullptr;
    int bodyWidth_ = kBodyWidth;
    QLabel* lblPath_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    bool leaving_ = false;
};

}  // namespace quorvane
