#pragma once

#include <cstddef>
#include <string>

#include "platform/ToneGenerator.h"
#include "teacher/SecretText.h"

namespace quorvane {

// A password box: at most 25 characters, shown as one "X" each. The password screens filter every key
// typed on them (filterKey) and hand the keys that pass to the box that has the focus.
class PasswordBox {
public:
    static constexpr std::size_t kMaxLength = 25;

    // A key that passed the filter: a letter or digit is added while the box holds fewer than 25;
    // Backspace (8) and 127 take the last character back.
    void type(int key);
    // Empties the box and wipes what it held.
    void clear() { text_.clear(); }

    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }
    // What the box shows: an "X" for every character.
    std::string masked() const { return std::string(text_.size(), 'X'); }
    const SecretText& secret() const { return text_; }

private:
    SecretText text_;
};

// The key filter of the password screens: a digit or an upper-case letter passes, a lower-case letter
// passes as its upper-case letter, Backspace (8) and 127 pass; any other key is dropped with a beep
// (261 Hz for 160 ms). The key to hand on, or 0 when it was dropped.
int filterKey(int key, ToneGenerator& tones);

}  // namespace quorvane
