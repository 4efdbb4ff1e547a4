/*
 * Declares the Password Change Options page. It holds its model, the step saved as opened_ at
 * construction for shown(), and the four radio buttons in kOptions order, reached through
 * option(). menuEnabled reports false while this page is up.
 */
#pragma once

#include <array>

#include "teacher/PasswdsModel.h"
#include "teacher/screens/TeacherPage.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace quorvane {

// Passwds ("Password Change Options"): set, change or blank the password or the master password.
class Passwds : public TeacherPage {
    Q_OBJECT

public:
    Passwds(TeacherFrame& frame, bool masterNowBlank);

    const PasswdsModel& model() const { return model_; }
    QRadioButton& option(PasswdsModel::Option option);
    bool menuEnabled() const override { return false; }
    TeacherStep shown() override { return opened_; }

private:
    void showState();

    PasswdsModel model_;
    TeacherStep opened_;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 4> options_{};
    QLabel* lblPasswordBlank_ = nullptr;
    QLabel* lblMasterBlank_ = nullptr;
    QPushButton* btnOK_ = nullptr;
};

}  // namespace quorvane
