#pragma once

#include <functional>
#include <string>

namespace quorvane {

// What a program's saved-work reader makes of a chosen file.
enum class SavedWorkCheck { Accepted, WrongKind, Cancelled };

// How File > "&Open..." opens saved work of one program.
struct SavedWorkKind {
    // Reads the chosen file and says whether it holds this program's saved work. On WrongKind it has
    // already told the student so, and the file dialog comes back; on Cancelled the command ends.
    std::function<SavedWorkCheck(const std::string& path)> check;
    // Opens the window for the file just accepted; settings().openingSavedWork is set meanwhile.
    std::function<void(const std::string& path)> open;
};

}  // namespace quorvane
