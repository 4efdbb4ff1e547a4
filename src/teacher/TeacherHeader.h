#pragma once

#include <string>

#include "teacher/TextLength.h"
#include "ui/SessionRecords.h"

namespace quorvane {

// The two lines on top of every Teacher Options screen: "Records File Name:" with the path (centred
// while shorter than 81 characters) and "Title:" with the title or "(no title given yet)".
struct TeacherHeader {
    static constexpr const char* kFileNameCaption = "Records File Name:";
    static constexpr const char* kTitleCaption = "Title:";
    static constexpr const char* kNoTitle = "(no title given yet)";

    std::string path;
    bool pathCentred = true;
    std::string title;
};

inline TeacherHeader teacherHeader(const NamedRecordsFile& file) {
    return {file.path, characterCount(file.path) < 81,
            file.title.empty() ? TeacherHeader::kNoTitle : file.title};
}

}  // namespace quorvane
