#pragma once

#include <QByteArray>

#include "platform/ToneGenerator.h"

namespace quorvane {

// Plays a sine tone on the default audio output and returns when it has finished. Without Qt
// Multimedia, an output device or a running application it waits the duration silently. The tone
// plays on a thread of its own while the caller blocks, so no timer or input of the program runs
// in the middle of a tone.
class QtToneGenerator : public ToneGenerator {
public:
    void playTone(int frequencyHz, int durationMs) override;

    struct SampleFormat {
        enum class Kind { UInt8, Int16, Int32, Float };
        int sampleRate = 44100;
        int channels = 1;
        Kind kind = Kind::Int16;
    };

    // The samples of a tone, interleaved in the machine's byte order: every channel carries the same
    // sine at 0.3 of full scale, with 5 ms fades at both ends against clicks.
    static QByteArray sineSamples(const SampleFormat& format, int frequencyHz, int durationMs);
};

}  // namespace quorvane
