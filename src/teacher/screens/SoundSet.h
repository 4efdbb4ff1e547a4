#pragma once

#include "teacher/SoundSetModel.h"
#include "teacher/screens/TeacherPage.h"

class QRadioButton;

namespace quorvane {

// SoundSet: whether sound starts on in Zoglets for the users of this Records file, and whether they may
// switch it. A read-only file shows its settings in bold, with every control disabled.
class SoundSet : public TeacherPage {
    Q_OBJECT

public:
    explicit SoundSet(TeacherFrame& frame);

    const SoundSetModel& model() const { return model_; }
    TeacherStep shown() override { return opened_; }

private:
    void showState();

    SoundSetModel model_;
    TeacherStep opened_;
    QRadioButton* optOn_ = nullptr;
    QRadioButton* optOff_ = nullptr;
    QRadioButton* optCanSwitch_ = nullptr;
    QRadioButton* optCannotSwitch_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

}  // namespace quorvane
