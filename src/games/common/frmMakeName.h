#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvane {

// The players' name dialog of both games: a small white modal form in Courier 12 bold that asks for
// the name(s) to put in the Records, at most 30 characters. OK (the default button) is enabled only
// while the name is neither empty nor all blanks; Cancel hands back nothing. It centres itself
// horizontally on the anchor's x and puts its bottom 600 twips below the anchor's y.
class frmMakeName : public QDialog {
    Q_OBJECT

public:
    frmMakeName(const std::string& caption, QPoint anchor, int twipsPerPixelY, QWidget* parent = nullptr);

    // Shows the dialog modally: the name typed, or nothing when cancelled.
    std::optional<std::string> ask();

    QLineEdit& nameBox() { return *txtEnterName_; }
    QPushButton& okButton() { return *btnOK_; }
    QPushButton& cancelButton() { return *btnCancel_; }

private:
    void place(QPoint anchor, int twipsPerPixelY);

    QLabel* lblPrompt_ = nullptr;
    QLineEdit* txtEnterName_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

// How a game screen asks the players' name: over the screen, with the box's title. Empty: through the
// program's Dialogs::askText.
using NameAsker = std::function<std::optional<std::string>(QWidget& screen, const std::string& title)>;

// The program's way: frmMakeName centred under the game screen, its bottom 600 twips below the
// screen's bottom edge.
std::optional<std::string> AskNameInForm(QWidget& screen, const std::string& title);

// The dialogs a game screen uses: the program's, except that the name question goes through the
// screen's NameAsker when it has one.
class GameScreenDialogs : public Dialogs {
public:
    GameScreenDialogs(Dialogs& dialogs, NameAsker askName, QWidget& screen)
        : dialogs_(dialogs), askName_(std::move(askName)), screen_(screen) {}

    DialogAnswer message(const std::string& text, const std::string& title, DialogButtons buttons,
                         DialogIcon icon) override {
        return dialogs_.message(text, title, buttons, icon);
    }
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override {
        return dialogs_.openFile(title, filter, startPath);
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& startPath) override {
        return dialogs_.saveFile(title, filter, startPath);
    }
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& initial, int maxLength) override {
        if (askName_) return askName_(screen_, title);
        return dialogs_.askText(prompt, title, initial, maxLength);
    }

private:
    Dialogs& dialogs_;
    NameAsker askName_;
    QWidget& screen_;
};

}  // namespace quorvane
