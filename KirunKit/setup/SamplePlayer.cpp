/*
 * Runs at most one playback at a time: toggle() ends the current one before asking the factory for
 * another, and both ways a sample can end meet in finished(), which clears the id. The ended
 * playback itself is kept until the next toggle() or stop().
 */
#include "KirunKit/setup/SamplePlayer.h"

namespace kirun {

SamplePlayer::SamplePlayer(SamplePlaybackFactory makePlayback, QObject* parent)
    : QObject(parent)
    , m_makePlayback(std::move(makePlayback))
{ }

SamplePlayer::~SamplePlayer() = default;

void SamplePlayer::toggle(const QUrl& url, const QString& id)
{
    if (!m_playing.isEmpty() && m_playing == id) {
        stop();
        return;
    }
    stop();
    if (!m_makePlayback)
        return;
    m_playback = m_makePlayback();
    if (!m_playback)
        return;
    SamplePlayback* playback = m_playback.get();
    connect(playback, &SamplePlayback::ended, this, [this, playback] { finished(playback); });
    connect(playback, &SamplePlayback::failed, this, [this, playback] { finished(playback); });
    // Set before play(), so a failure signalled from inside play() still finds the id to clear.
    setPlaying(id);
    playback->play(url);
}

void SamplePlayer::stop()
{
    if (m_playback) {
        // Disconnected first, so nothing pause() sets off can reach finished().
        m_playback->disconnect(this);
        m_playback->pause();
        // The backend may still be inside one of its own signals.
        m_playback.release()->deleteLater();
    }
    setPlaying(QString());
}

void SamplePlayer::finished(SamplePlayback* playback)
{
    // Only the current sample's end counts; a dropped one is disconnected.
    if (playback == m_playback.get())
        setPlaying(QString());
}

void SamplePlayer::setPlaying(const QString& id)
{
    if (id == m_playing)
        return;
    m_playing = id;
    Q_EMIT playingChanged();
}

} // namespace kirun

#include "moc_SamplePlayer.cpp"
