#pragma once

#include "AacFileWriter.h"
#include "KirunKit/voice/VoiceCapture.h"

#include <QAudioSource>
#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

namespace kirun::voice {

// A voice recording from the default microphone: 24 kHz mono 16-bit PCM
// (the sound server converts), encoded to AAC as it arrives; the same
// samples give the input level.
class MicrophoneCapture : public VoiceCapture
{
public:
    static constexpr int sampleRate = 24000;
    static constexpr int bitRate = 32000;

    MicrophoneCapture();
    ~MicrophoneCapture() override;

    bool record(const QString& file, double maxSeconds) override;
    void stop() override;
    void deleteRecording() override;
    bool isRecording() const override;
    double currentTime() const override;
    float averagePower() override;

    // The recorder's platform part: recording is allowed when an input
    // device exists (this desktop asks nobody).
    static VoiceCaptureSeams seams();

private:
    void readAvailable();
    void end();

    std::unique_ptr<QAudioSource> m_source;
    QByteArray m_deviceID; // the microphone recorded from
    QPointer<QIODevice> m_input;
    AacFileWriter m_writer;
    QString m_file;
    qint64 m_samples = 0;
    qint64 m_maxSamples = 0;
    bool m_recording = false;
    bool m_lost = false; // the device stopped giving sound
    bool m_ending = false;
    double m_squares = 0; // since the last level reading
    qint64 m_squareCount = 0;
};

} // namespace kirun::voice
