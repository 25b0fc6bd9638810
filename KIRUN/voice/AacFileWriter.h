#pragma once

#include <QString>

#include <memory>

namespace kirun::voice {

// Writes mono 16-bit PCM as AAC-LC into an MPEG-4 audio file (.m4a), the form
// the service takes voice messages in. Qt's media recorder cannot make it on
// this platform (no AAC encoder, or sample rate and channels ignored), so the
// samples go to FFmpeg's own encoder and MP4 muxer.
class AacFileWriter
{
public:
    AacFileWriter();
    ~AacFileWriter();

    // Opens the (existing) file for writing; false when the encoder or the
    // file cannot be opened.
    bool open(const QString& path, int sampleRate, int bitRate);
    // Encodes these samples; false on an encoder or write failure.
    bool write(const qint16* samples, qsizetype count);
    // Encodes what is left and completes the file. Safe to call twice.
    bool finish();

private:
    struct State;
    bool encodeFrame(bool last);
    std::unique_ptr<State> m_state;
};

} // namespace kirun::voice
