#include "MediaPlayback.h"

#include <QUrl>

namespace kirun::voice {

MediaPlayback::MediaPlayback()
{
    m_player.setAudioOutput(&m_output);
    // The end of the audio and a file that cannot be played both end playback.
    QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            end(status == QMediaPlayer::InvalidMedia);
    });
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            end(true);
    });
}

void MediaPlayback::end(bool failed)
{
    m_ended = true;
    if (m_endHandler)
        m_endHandler(failed);
}

MediaPlayback::~MediaPlayback()
{
    m_endHandler = nullptr; // its owner is going too
    m_player.stop();
}

VoicePlaybackMaker MediaPlayback::maker()
{
    return []() -> std::unique_ptr<VoicePlayback> { return std::make_unique<MediaPlayback>(); };
}

bool MediaPlayback::begin()
{
    m_ended = false;
    m_player.play();
    return m_player.error() == QMediaPlayer::NoError;
}

bool MediaPlayback::playFile(const QString& path)
{
    return playUrl(QUrl::fromLocalFile(path));
}

bool MediaPlayback::playUrl(const QUrl& source)
{
    m_player.setSource(source);
    return begin();
}

void MediaPlayback::pause()
{
    m_player.pause();
}

bool MediaPlayback::playBytes(const QByteArray& audio)
{
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(audio);
    if (!m_buffer->open(QIODevice::ReadOnly))
        return false;
    // The name only tells the player what kind of audio the bytes hold.
    m_player.setSourceDevice(m_buffer.get(), QUrl(QStringLiteral("held-voice.m4a")));
    return begin();
}

void MediaPlayback::stop()
{
    m_player.stop();
}

bool MediaPlayback::isPlaying() const
{
    return !m_ended && m_player.playbackState() == QMediaPlayer::PlayingState;
}

double MediaPlayback::currentTime() const
{
    return double(m_player.position()) / 1000.0;
}

double MediaPlayback::duration() const
{
    return double(m_player.duration()) / 1000.0;
}

} // namespace kirun::voice
