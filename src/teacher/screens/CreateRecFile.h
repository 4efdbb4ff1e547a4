#pragma once

#include "teacher/CreateRecFileModel.h"
#include "teacher/screens/TeacherPage.h"

class QLabel;

namespace quorvane {

// CreateRecFile: a new Records file made from the games' Records file, with its passwords and sound
// settings, after the file-save dialog; the records written are counted while the file is made, and the
// new file becomes the Teacher Options file.
class CreateRecFile : public TeacherPage {
    Q_OBJECT

public:
    explicit CreateRecFile(TeacherFrame& frame);

    const CreateRecFileModel& model() const { return model_; }

private:
    void ok();

    CreateRecFileModel model_;
    QLabel* lblHeading_ = nullptr;
    QLabel* lblText_ = nullptr;
    QLabel* lblWait_ = nullptr;
    QLabel* lblInitialised_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    QLabel* lblCreated_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

}  // namespace quorvane
