#pragma once

#include <string>

namespace quorvane {

// A message for the user that a screen shows in an OK box; an empty title means the program's own.
struct FileNotice {
    std::string text;
    std::string title;
    bool operator==(const FileNotice&) const = default;
};

}  // namespace quorvane
