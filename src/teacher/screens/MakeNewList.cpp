/*
 * Shows the list-making introduction. Its confirm callback runs makeNewList on the context's
 * working list and access, then goes to EditSave or MainMenu depending on the result.
 */
#include "teacher/screens/MakeNewList.h"

#include "records/ListEditing.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

MakeNewList::MakeNewList(TeacherFrame& frame) : TeacherPage(frame, "MakeNewList") {
    addIntroduction(list_texts::kMakeHeading, list_texts::kMakeText1, list_texts::kMakeText2, [this] {
        TeacherContext& context = this->frame().context();
        const MakeNewListNext next = makeNewList(context.records.workingList, context.access);
        go(goTo(next == MakeNewListNext::EditSave ? TeacherScreen::EditSave : TeacherScreen::MainMenu));
    });
}

}  // namespace quorvane
