#include "teacher/screens/ChooseListDisk.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "teacher/ListChoiceModel.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

ChooseListDisk::ChooseListDisk(TeacherFrame& frame) : TeacherPage(frame, "ChooseListDisk") {
    QLabel* heading = this->heading(QString::fromLatin1(list_choice_texts::kListDiskHeading), "lblHeading");
    QLabel* text1 = text(QString::fromLatin1(list_choice_texts::kListDiskText1), "lblText1", 11);
    QLabel* text2 = text(QString::fromLatin1(list_choice_texts::kListDiskText2), "lblText2", 11);
    auto* ok = button(QStringLiteral("OK"), "btnOK");
    ok->setDefault(true);
    auto* cancel = button(QStringLiteral("Cancel"), "btnCancel");
    body().addWidget(heading);
    body().addWidget(text1);
    body().addWidget(text2);
    body().addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, [this, heading, text1, text2, ok, cancel] {
        for (QWidget* part : std::initializer_list<QWidget*>{heading, text1, text2, ok, cancel})
            part->hide();
        this->ok();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { go(goTo(TeacherScreen::MainMenu)); });
}

void ChooseListDisk::ok() {
    go(chooseListFileFromDisk(frame().context()));
}

}  // namespace quorvane
