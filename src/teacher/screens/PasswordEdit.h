#pragma once

#include <QLineEdit>

namespace quorvane {

// A password box as the password screens show it: masked (an "X" for every character), at most 25
// characters, and never holding the password. The screen's key filter gives the typed keys to its
// model, which keeps the characters in a wiped buffer; the box only shows as many X's as the model
// holds. Nothing can be pasted, dropped or composed into it.
class PasswordEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit PasswordEdit(QWidget* parent = nullptr);

    // Shows `count` characters.
    void showCount(int count);
    int shownCount() const { return shown_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int shown_ = 0;
};

}  // namespace quorvane
