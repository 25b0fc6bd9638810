#pragma once

#include "KirunKit/voice/VoicePlayback.h"

#include <QUrl>

#include <functional>

namespace kirun::voice {

// Audio through Qt's media player, from a file, an address or bytes in
// memory: the player of voice messages and voice samples.
//
// Every MediaPlayback borrows the app's one Qt media player, which lives as
// long as the app: Qt 6.4 can abort inside PulseAudio when a player is
// destroyed while it still opens its audio (a screen left while a sample
// loads), so players are stopped, never destroyed. The last one to play holds
// it; the one it took the player from is told its audio ended.
class MediaPlayback : public VoicePlayback
{
public:
    MediaPlayback() = default;
    ~MediaPlayback() override;
    MediaPlayback(const MediaPlayback&) = delete;
    MediaPlayback& operator=(const MediaPlayback&) = delete;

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
    friend class SharedPlayer;

    bool holdsPlayer() const;
    void end(bool failed);

    bool m_ended = false;
    std::function<void(bool failed)> m_endHandler;
};

} // namespace kirun::voice
