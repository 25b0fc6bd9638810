#pragma once

#include "KirunKit/voice/VoicePlayback.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

#include <functional>
#include <memory>

namespace kirun::voice {

// Audio through Qt's media player, from a file, an address or bytes in
// memory: the one player of voice messages and voice samples.
class MediaPlayback : public VoicePlayback
{
public:
    MediaPlayback();
    ~MediaPlayback() override;

    // Told once the audio has ended: `failed` when it could not be played.
    void setEndHandler(std::function<void(bool failed)> handler) { m_endHandler = std::move(handler); }
    bool playUrl(const QUrl& source);
    void pause();

    bool playFile(const QString& path) override;
    bool playBytes(const QByteArray& audio) override;
    void stop() override;
    bool isPlaying() const override;
    double currentTime() const override;
    double duration() const override;

    static VoicePlaybackMaker maker();

private:
    bool begin();
    void end(bool failed);

    QAudioOutput m_output;
    QMediaPlayer m_player;
    std::unique_ptr<QBuffer> m_buffer;
    bool m_ended = false;
    std::function<void(bool failed)> m_endHandler;
};

} // namespace kirun::voice
