#pragma once

#include "teacher/NewTitleModel.h"
#include "teacher/screens/TeacherPage.h"

class QLineEdit;

namespace quorvane {

// NewTitle: the title of the Teacher Options file, up to 60 characters (a 61st is refused with a beep).
class NewTitle : public TeacherPage {
    Q_OBJECT

public:
    explicit NewTitle(TeacherFrame& frame);

    const NewTitleModel& model() const { return model_; }
    TeacherStep shown() override { return opened_; }
    void activated() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NewTitleModel model_;
    TeacherStep opened_;
    QLineEdit* txtTitle_ = nullptr;
    QPushButton* btnOK_ = nullptr;
};

}  // namespace quorvane
