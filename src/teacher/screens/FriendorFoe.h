#pragma once

#include "teacher/FriendorFoeModel.h"
#include "teacher/screens/PasswordPage.h"

class QLabel;

namespace quorvane {

// FriendorFoe, where the password (or the master password) lets a teacher into Teacher Options, and
// FriendorFoeMaster, where the master password lets a master password change go on.
class FriendorFoe : public PasswordPage {
    Q_OBJECT

public:
    FriendorFoe(TeacherFrame& frame, FriendorFoeModel::Kind kind);

    const FriendorFoeModel& model() const { return model_; }
    // Closing FriendorFoe leaves Teacher Options; FriendorFoeMaster goes back to OTMainMenu.
    TeacherStep windowClosed() override;
    void activated() override;

protected:
    void typed(int key) override;
    QPushButton* defaultButton() const override { return btnOK_; }

private:
    void ok();
    void showState();

    FriendorFoeModel model_;
    PasswordEdit* txtPassword_ = nullptr;
    QLabel* lblWrong_ = nullptr;
    QPushButton* btnOK_ = nullptr;
};

}  // namespace quorvane
