/*
 * Tests the audio tone generator and the clipboard. QtToneGenerator::sineSamples builds
 * interleaved sine samples for a given rate, channel count and sample type, and the tests check
 * sample count, frequency, level, fades and channel equality from the raw bytes. playTone must
 * block for the tone's duration, and must also return for a zero duration, a zero frequency or a
 * negative duration. The clipboard must return UTF-8 text exactly as it was stored.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "QtTestApplication.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtToneGenerator.h"

namespace quorvane {
namespace {

// Reads sample i of channel ch from interleaved samples.
template <typename T>
T sampleAt(const QByteArray& data, int channels, int i, int ch) {
    T v;
    // Frame i of channel ch starts at byte (i * channels + ch) * sizeof(T). memcpy reads the value
    // without needing the bytes to be aligned.
    std::memcpy(&v, data.constData() + (static_cast<qsizetype>(i) * channels + ch) * sizeof(T), sizeof(T));
    return v;
}

TEST(PlatformQtTone, SineSamplesHaveTheFrequencyLengthAndLevel) {
    using Format = QtToneGenerator::SampleFormat;
    const QByteArray mono = QtToneGenerator::sineSamples(Format{44100, 1, Format::Kind::Int16}, 440, 100);
    // 44,100 Hz for 100 ms is 4,410 samples of 2 bytes each.
    ASSERT_EQ(mono.size(), 4410 * 2);
    int crossings = 0;
    int peak = 0;
    for (int i = 1; i < 4410; ++i) {
        const int prev = sampleAt<std::int16_t>(mono, 1, i - 1, 0);
        const int cur = sampleAt<std::int16_t>(mono, 1, i, 0);
        crossings += (prev < 0) != (cur < 0);
        peak = std::max(peak, std::abs(cur));
    }
    // 440 Hz over 0.1 s is 44 cycles, and each cycle crosses zero twice, giving 88.
    EXPECT_NEAR(crossings, 88, 2) << "440 Hz for 0.1 s crosses zero about 88 times";
    EXPECT_NEAR(peak, 0.3 * 32767, 50);
    EXPECT_LT(std::abs(sampleAt<std::int16_t>(mono, 1, 0, 0)), 50) << "fades in";
    EXPECT_LT(std::abs(sampleAt<std::int16_t>(mono, 1, 4409, 0)), 50) << "fades out";

    const QByteArray stereo = QtToneGenerator::sineSamples(Format{48000, 2, Format::Kind::Float}, 261, 70);
    // 48,000 Hz for 70 ms is 3,360 frames, times 2 channels, times 4 bytes per float.
    ASSERT_EQ(stereo.size(), 3360 * 2 * 4);
    for (int i = 0; i < 3360; i += 97) {
        // Both channels of each frame must hold the same value; every 97th frame is checked.
        EXPECT_EQ(sampleAt<float>(stereo, 2, i, 0), sampleAt<float>(stereo, 2, i, 1));
    }
    const QByteArray bytes = QtToneGenerator::sineSamples(Format{8000, 1, Format::Kind::UInt8}, 130, 160);
    // 8,000 Hz for 160 ms is 1,280 one-byte samples.
    ASSERT_EQ(bytes.size(), 1280);
    EXPECT_NEAR(static_cast<unsigned char>(bytes[0]), 128, 1) << "unsigned samples centre on 128";
    // A duration of zero gives no samples at all.
    EXPECT_TRUE(QtToneGenerator::sineSamples(Format{44100, 1, Format::Kind::Int16}, 440, 0).isEmpty());
}

TEST(PlatformQtTone, ReturnsWhenTheToneHasLasted) {
    testing::qtTestApplication();
    QtToneGenerator tone;
    QElapsedTimer t;
    t.start();
    tone.playTone(261, 40);
    EXPECT_GE(t.elapsed(), 40);
    // A zero duration, a zero frequency and a negative duration are only required to return.
    tone.playTone(261, 0);
    tone.playTone(0, 10);
    tone.playTone(261, -3);
}

TEST(PlatformQtClipboard, KeepsTextRoundTrip) {
    testing::qtTestApplication();
    QtClipboard clipboard;
    // The text includes a backslash, and the second text is a UTF-8 multi-byte sequence. Both must
    // come back byte for byte.
    clipboard.setText("Y=X^2,Y=\\*X");
    EXPECT_EQ(clipboard.text(), "Y=X^2,Y=\\*X");
    clipboard.setText("\xCF\x80");
    EXPECT_EQ(clipboard.text(), "\xCF\x80");
}

}  // namespace
}  // namespace quorvane
