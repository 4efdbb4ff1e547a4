/*
 * Builds an introduction page whose OK opens the List file dialog through chooseListFileFromDisk
 * and goes to the screen that call returns.
 */
#include "teacher/screens/ChooseListDisk.h"

#include "teacher/ListChoiceModel.h"
#include "teacher/screens/TeacherFrame.h"

namespace quorvane {

ChooseListDisk::ChooseListDisk(TeacherFrame& frame) : TeacherPage(frame, "ChooseListDisk") {
    addIntroduction(list_choice_texts::kListDiskHeading, list_choice_texts::kListDiskText1,
                    list_choice_texts::kListDiskText2,
                    [this] { go(chooseListFileFromDisk(this->frame().context())); });
}

}  // namespace quorvane
