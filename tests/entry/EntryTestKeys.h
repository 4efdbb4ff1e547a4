/*
 * Turns a test's key script into the entry events the box takes, in order, one event for each
 * typed character or bracketed key name. The tests hand the events to KeyEvent one at a time.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "entry/EntryKeyEvent.h"

namespace quorvane::testing {

// Key scripts for tests: characters type themselves; <BS>, <DEL>, <LEFT>, <RIGHT>, <UP>, <DOWN>,
// <S-BS> (Shift+Backspace) and <S-DEL> (Shift+Delete) press the keys.
inline std::vector<EntryKeyEvent> ParseKeys(const std::string& script) {
    std::vector<EntryKeyEvent> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // A '<' types itself when no '>' follows it, or when the '>' comes right after it. So "<>"
        // gives two typed characters, '<' and then '>'.
        if (script[i] != '<' || script.find('>', i) == std::string::npos || i + 1 == script.find('>', i)) {
            keys.push_back(EntryKeyEvent::typed(script[i]));
            continue;
        }
        const std::size_t close = script.find('>', i);
        const std::string name = script.substr(i + 1, close - i - 1);
        // The plain names pass no modifiers; only S-BS and S-DEL use this set with shift on.
        KeyModifiers shift;
        shift.shift = true;
        if (name == "BS") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyBackspace));
        } else if (name == "DEL") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyDelete));
        } else if (name == "LEFT") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyLeft));
        } else if (name == "RIGHT") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyRight));
        } else if (name == "UP") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyUp));
        } else if (name == "DOWN") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyDown));
        } else if (name == "S-BS") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyBackspace, shift));
        } else if (name == "S-DEL") {
            keys.push_back(EntryKeyEvent::key(EntryKeyEvent::KeyDelete, shift));
        } else {
            // An unknown name such as <TAB> throws instead of typing its letters, so a misspelt
            // script stops the test.
            throw std::invalid_argument("unknown key " + name);
        }
        // Moves to the closing '>'; the loop's ++i then carries on with the character after it.
        i = close;
    }
    return keys;
}

}  // namespace quorvane::testing
