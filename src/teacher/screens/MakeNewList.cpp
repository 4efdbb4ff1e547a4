#include "teacher/screens/MakeNewList.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/ListEditing.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

MakeNewList::MakeNewList(TeacherFrame& frame) : TeacherPage(frame, "MakeNewList") {
    QLabel* heading = this->heading(QString::fromLatin1(list_texts::kMakeHeading), "lblHeading");
    QLabel* text1 = text(QString::fromLatin1(list_texts::kMakeText1), "lblText1", 11);
    QLabel* text2 = text(QString::fromLatin1(list_texts::kMakeText2), "lblText2", 11);
    auto* ok = button(QStringLiteral("OK"), "btnOK");
    ok->setDefault(true);
    auto* cancel = button(QStringLiteral("Cancel"), "btnCancel");
    body().addWidget(heading);
    body().addWidget(text1);
    body().addWidget(text2);
    body().addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, [this, text1, text2, ok, cancel] {
        for (QWidget* part : std::initializer_list<QWidget*>{text1, text2, ok, cancel})
            part->hide();
        TeacherContext& context = this->frame().context();
        const MakeNewListNext next = makeNewList(context.records.workingList, context.access);
        go(goTo(next == MakeNewListNext::EditSave ? TeacherScreen::EditSave : TeacherScreen::MainMenu));
    });
    connect(cancel, &QPushButton::clicked, this, [this] { go(goTo(TeacherScreen::MainMenu)); });
}

}  // namespace quorvane
