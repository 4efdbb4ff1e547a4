#pragma once

namespace quorvane {

// Which Edit menu items a screen (or its equation box) can take at the moment the menu opens.
struct EditMenuStates {
    bool undo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool remove = false;  // "&Delete"
    bool operator==(const EditMenuStates&) const = default;
};

}  // namespace quorvane
