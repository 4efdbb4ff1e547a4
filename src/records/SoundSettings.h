#pragma once

namespace quorvane {

// The sound settings a Records file gives the games at start-up.
struct SoundSettings {
    bool soundOff = false;     // sound is initially off
    bool soundLocked = false;  // users cannot switch it
    bool soundOn() const { return !soundOff; }
    bool operator==(const SoundSettings&) const = default;
};

}  // namespace quorvane
