/*
 * Plays a sample by handing its URL to a MediaPlayback and turns that object's end callback into
 * either the failed or the ended signal.
 */
#include "MediaSamplePlayback.h"

namespace kirun::app {

MediaSamplePlayback::MediaSamplePlayback(QObject* parent)
    : SamplePlayback(parent)
{
    m_playback.setEndHandler([this](bool broken) {
        if (broken)
            Q_EMIT failed();
        else
            Q_EMIT ended();
    });
}

void MediaSamplePlayback::play(const QUrl& source)
{
    m_playback.playUrl(source);
}

void MediaSamplePlayback::pause()
{
    m_playback.pause();
}

} // namespace kirun::app

#include "moc_MediaSamplePlayback.cpp"
