/*
 * Builds a sine tone as raw samples and plays it on the default audio output, blocking the caller
 * for the full duration. playTone picks a device format, asks sineSamples for matching bytes, runs
 * playOnDevice on a separate thread and waits for it, then sleeps whatever time is left. A step
 * that cannot go ahead, such as an unknown sample format or a zero frequency, skips straight to
 * that sleep.
 */
#include "platform/qt/QtToneGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

#ifdef QUORVANE_HAVE_QT_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#endif

namespace quorvane {

namespace {

constexpr double Amplitude = 0.3;
constexpr int FadeMs = 5;

template <typename T>
void put(char*& out, T value) {
    std::memcpy(out, &value, sizeof value);
    out += sizeof value;
}

#ifdef QUORVANE_HAVE_QT_MULTIMEDIA
// Formats outside the four known kinds give nullopt, which leaves playTone silent.
std::optional<QtToneGenerator::SampleFormat::Kind> sampleKind(QAudioFormat::SampleFormat format) {
    using Kind = QtToneGenerator::SampleFormat::Kind;
    switch (format) {
        case QAudioFormat::UInt8:
            return Kind::UInt8;
        case QAudioFormat::Int16:
            return Kind::Int16;
        case QAudioFormat::Int32:
            return Kind::Int32;
        case QAudioFormat::Float:
            return Kind::Float;
        default:
            return std::nullopt;
    }
}

// Plays the samples on the device and returns when the sink has run dry, stopped, failed or
// overrun its time by a second. Runs on a thread of its own with its own event loop.
void playOnDevice(const QAudioDevice& device, const QAudioFormat& format, QByteArray samples,
                  int durationMs) {
    QBuffer buffer(&samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, format);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) loop.quit();
    });
    // The timer ends the wait a second after the tone should have finished, in case the sink never
    // reports idle.
    QTimer::singleShot(durationMs + 1000, &loop, &QEventLoop::quit);
    sink.start(&buffer);
    // The loop runs only if the sink started without error; otherwise the sink is stopped and the
    // function returns at once.
    if (sink.error() == QAudio::NoError && sink.state() == QAudio::ActiveState) loop.exec();
    sink.stop();
}
#endif

}  // namespace

QByteArray QtToneGenerator::sineSamples(const SampleFormat& format, int frequencyHz, int durationMs) {
    using Kind = SampleFormat::Kind;
    const int rate = format.sampleRate;
    const int channels = format.channels;
    if (rate <= 0 || channels <= 0 || durationMs <= 0) return {};
    const int bytes = format.kind == Kind::UInt8 ? 1 : format.kind == Kind::Int16 ? 2 : 4;
    const long long frames = static_cast<long long>(rate) * durationMs / 1000;
    // For 44100 Hz and 200 ms, frames is 8820 and fadeFrames is min(4410, 220) = 220; a very short
    // tone's fade shrinks to half its frames, never below 1, so the division is safe.
    const long long fadeFrames =
        std::max<long long>(1, std::min<long long>(frames / 2, rate * FadeMs / 1000));
    // Sized frames × channels × bytes, 8820 × 1 × 2 = 17640 in the example; the loop writes every
    // byte.
    QByteArray data(static_cast<qsizetype>(frames * channels * bytes), Qt::Uninitialized);
    char* out = data.data();
    for (long long i = 0; i < frames; ++i) {
        const double fade = static_cast<double>(fadeFrames);
        // The envelope rises linearly from 0 over the first fadeFrames and falls back to 0 over
        // the last, so frame 110 of the example gets 0.5.
        const double envelope =
            std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(frames - 1 - i) / fade});
        const double v = Amplitude * envelope *
                         std::sin(2.0 * std::numbers::pi * frequencyHz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) {
            switch (format.kind) {
                case Kind::UInt8:
                    // UInt8 is centred on 128, so silence is 128 and the peak is about 128 ± 38.
                    put(out, static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * v)));
                    break;
                case Kind::Int16:
                    put(out, static_cast<std::int16_t>(std::lround(32767.0 * v)));
                    break;
                case Kind::Int32:
                    put(out, static_cast<std::int32_t>(std::llround(2147483647.0 * v)));
                    break;
                case Kind::Float:
                    put(out, static_cast<float>(v));
                    break;
            }
        }
    }
    return data;
}

void QtToneGenerator::playTone(int frequencyHz, int durationMs) {
    if (durationMs <= 0) return;
    QElapsedTimer elapsed;
    elapsed.start();
#ifdef QUORVANE_HAVE_QT_MULTIMEDIA
    if (frequencyHz > 0 && QCoreApplication::instance() != nullptr) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull()) {
            QAudioFormat format;
            format.setSampleRate(44100);
            format.setChannelCount(1);
            format.setSampleFormat(QAudioFormat::Int16);
            // If 44100 Hz mono 16-bit is not supported, the device's preferred format is used,
            // with its own rate and channel count.
            if (!device.isFormatSupported(format)) format = device.preferredFormat();
            const auto kind = sampleKind(format.sampleFormat());
            const QByteArray samples = kind ? sineSamples({format.sampleRate(), format.channelCount(), *kind},
                                                          frequencyHz, durationMs)
                                            : QByteArray();
            if (!samples.isEmpty()) {
                // The samples are passed by value into the thread, which builds its sink and event
                // loop there; wait() blocks until playback ends.
                QThread* player = QThread::create(playOnDevice, device, format, samples, durationMs);
                player->start();
                player->wait();
                delete player;
            }
        }
    }
#else
    (void)frequencyHz;
#endif
    // A tone always takes its full time, whether it was heard or not.
    const qint64 left = durationMs - elapsed.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
}

}  // namespace quorvane
