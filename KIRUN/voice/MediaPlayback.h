#pragma once

#include "KirunKit/voice/VoicePlayback.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

#include <memory>

namespace kirun::voice {

// Voice audio through Qt's media player, from a file or from bytes in memory.
class MediaPlayback : public VoicePlayback
{
public:
    MediaPlayback();
    ~MediaPlayback() override;

    bool playFile(const QString& path) override;
    bool playBytes(const QByteArray& audio) override;
    void stop() override;
    bool isPlaying() const override;
    double currentTime() const override;
    double duration() const override;

    static VoicePlaybackMaker maker();

private:
    bool begin();

    QAudioOutput m_output;
    QMediaPlayer m_player;
    std::unique_ptr<QBuffer> m_buffer;
    bool m_ended = false;
};

} // namespace kirun::voice
