#pragma once

#include "KIRUN/room/FfiChannel.h"

#include <QtGlobal>

#include <memory>

namespace kirun::room {

// The call's sound format: 48 kHz mono 16-bit, in 10 ms frames.
namespace callAudio {
constexpr int sampleRate = 48000;
constexpr qsizetype frameSamples = sampleRate / 100;
constexpr qsizetype frameBytes = frameSamples * qsizetype(sizeof(qint16));
} // namespace callAudio

// The library's voice processing for the microphone: echo cancellation
// against what the speaker plays, noise suppression and a high-pass filter.
// One 10 ms frame at a time; not thread-safe (the audio thread owns it).
class VoiceProcessing
{
public:
    explicit VoiceProcessing(std::shared_ptr<FfiChannel> channel);
    ~VoiceProcessing();
    VoiceProcessing(const VoiceProcessing&) = delete;
    VoiceProcessing& operator=(const VoiceProcessing&) = delete;

    // What the speaker is about to play: the echo to take out of the microphone.
    void farEnd(qint16* frame);
    // A microphone frame, processed in place.
    void nearEnd(qint16* frame);

private:
    std::shared_ptr<FfiChannel> m_channel;
    quint64 m_apm = 0;
};

} // namespace kirun::room
