#pragma once

namespace quorvane {

// Plays a tone and returns when it has finished.
class ToneGenerator {
public:
    virtual ~ToneGenerator() = default;
    virtual void playTone(int frequencyHz, int durationMs) = 0;
};

}  // namespace quorvane
