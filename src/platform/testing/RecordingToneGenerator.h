#pragma once

#include <vector>

#include "platform/ToneGenerator.h"

namespace quorvane {

// Records the tones asked for and returns at once.
class RecordingToneGenerator : public ToneGenerator {
public:
    struct Tone {
        int frequencyHz;
        int durationMs;
        bool operator==(const Tone&) const = default;
    };
    void playTone(int frequencyHz, int durationMs) override { tones_.push_back({frequencyHz, durationMs}); }
    const std::vector<Tone>& tones() const { return tones_; }

private:
    std::vector<Tone> tones_;
};

}  // namespace quorvane
