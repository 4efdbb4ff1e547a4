#pragma once

namespace quorvane {

// The four items of the Edit menu that act on a selection, in the menu's order.
enum class EditItem { Cut = 0, Copy = 1, Paste = 2, Delete = 3 };

}  // namespace quorvane
