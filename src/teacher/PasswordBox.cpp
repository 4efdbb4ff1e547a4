/*
 * Feeds keys into the masked password box, and filters keys for the password screens with a beep
 * on a refused one.
 */
#include "teacher/PasswordBox.h"

#include "records/PasswordRules.h"

namespace quorvane {

void PasswordBox::type(int key) {
    // Backspace is handled before the filter, and on an empty box it removes nothing.
    if (key == 8 || key == 127) {
        text_.pop_back();
        return;
    }
    const PasswordKey filtered = filterPasswordKey(key);
    if (!filtered.accepted || text_.size() >= kMaxLength) return;
    text_.push_back(static_cast<char>(filtered.key));
}

int filterKey(int key, ToneGenerator& tones) {
    const PasswordKey filtered = filterPasswordKey(key);
    if (!filtered.accepted) {
        tones.playTone(kRefusedKeyToneHz, kRefusedKeyToneMs);
        return 0;
    }
    return filtered.key;
}

}  // namespace quorvane
