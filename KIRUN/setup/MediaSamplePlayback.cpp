#include "MediaSamplePlayback.h"

namespace kirun::app {

MediaSamplePlayback::MediaSamplePlayback(QObject* parent)
    : SamplePlayback(parent)
{
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            Q_EMIT ended();
        else if (status == QMediaPlayer::InvalidMedia)
            Q_EMIT failed();
    });
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            Q_EMIT failed();
    });
}

void MediaSamplePlayback::play(const QUrl& source)
{
    m_player.setSource(source);
    m_player.play();
}

void MediaSamplePlayback::pause()
{
    m_player.pause();
}

} // namespace kirun::app
