#pragma once

namespace quorvane {

// Codes of the editing step EntryKey: printable characters stand for themselves; these stand for
// the keys and commands that are not characters.
namespace entry_code {
inline constexpr int Paste = 0;
inline constexpr int Backspace = 8;
inline constexpr int Left = -37;
inline constexpr int Up = -38;
inline constexpr int Right = -39;
inline constexpr int Delete = -46;
}  // namespace entry_code

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool any() const { return shift || ctrl || alt; }
    bool shiftOnly() const { return shift && !ctrl && !alt; }
};

// One key press as the box sees it, free of any toolkit. `keyCode` names the physical key for the
// keys the box handles before their character (the codes below); `character` is the ASCII
// character the key types (8 for Backspace), or 0 when it types none.
struct EntryKeyEvent {
    static constexpr int KeyOther = 0;
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyLeft = 37;
    static constexpr int KeyUp = 38;
    static constexpr int KeyRight = 39;
    static constexpr int KeyDown = 40;
    static constexpr int KeyDelete = 46;

    int keyCode = KeyOther;
    char character = 0;
    KeyModifiers modifiers;

    static EntryKeyEvent typed(char c) { return {KeyOther, c, {}}; }
    static EntryKeyEvent key(int code, KeyModifiers mods = {}) {
        return {code, code == KeyBackspace ? static_cast<char>(8) : static_cast<char>(0), mods};
    }
};

}  // namespace quorvane
