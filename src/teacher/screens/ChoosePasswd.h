#pragma once

#include "teacher/ChoosePasswdModel.h"
#include "teacher/screens/PasswordPage.h"

class QLabel;

namespace quorvane {

// ChoosePasswd and ChooseMaster: the new password typed twice, compared, then stored; a mismatch offers
// Start Over. ChoosePasswd must be finished (it has no window button); closing ChooseMaster is Cancel.
class ChoosePasswd : public PasswordPage {
    Q_OBJECT

public:
    ChoosePasswd(TeacherFrame& frame, PasswordKind which);

    const ChoosePasswdModel& model() const { return model_; }
    bool controlBox() const override { return model_.hasWindowButton(); }
    TeacherStep windowClosed() override { return model_.cancel(); }
    void activated() override;

protected:
    void typed(int key) override;
    QPushButton* defaultButton() const override;

private:
    void showState();

    ChoosePasswdModel model_;
    PasswordEdit* txtFirst_ = nullptr;
    PasswordEdit* txtSecond_ = nullptr;
    QLabel* lblSecondPrompt_ = nullptr;
    QLabel* lblMismatch_ = nullptr;
    QLabel* lblSuccess_ = nullptr;
    QPushButton* btnFirstOK_ = nullptr;
    QPushButton* btnSecondOK_ = nullptr;
    QPushButton* btnStartOver_ = nullptr;
    QPushButton* btnContinue_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

}  // namespace quorvane
