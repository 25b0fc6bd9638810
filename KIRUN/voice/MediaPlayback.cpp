/*
 * Lets many playback objects share one Qt media player. Starting playback first takes the player
 * from its current holder, then sets the source and plays; the player's signals are passed to
 * whichever object holds it at that moment. Calls on an object that has lost the player do nothing
 * or report zero. An object's m_ended flag is cleared at each start and limits the end handler to
 * one call per playback.
 */
#include "MediaPlayback.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

#include <memory>

namespace kirun::voice {

// The app's one Qt media player and the playback that holds it.
class SharedPlayer
{
public:
    static SharedPlayer& instance()
    {
        // Never destroyed, not even at exit: see MediaPlayback.
        static auto* player = new SharedPlayer;
        return *player;
    }

    QMediaPlayer& player() { return m_player; }
    MediaPlayback* holder() const { return m_holder; }

    // Hands the player to `playback`; the previous holder's audio has ended.
    void take(MediaPlayback* playback)
    {
        // Playing again on the same object is no handover, so its end handler is not called for
        // the audio it replaces.
        if (m_holder == playback)
            return;
        MediaPlayback* previous = m_holder;
        if (previous)
            m_player.stop();
        // The new holder is recorded before the old one is told, so the old one's handler already
        // finds that it no longer holds the player.
        m_holder = playback;
        if (previous)
            previous->end(false);
    }

    void release(MediaPlayback* playback)
    {
        if (m_holder != playback)
            return;
        // Cleared before the stop, so a signal raised by stopping finds no holder and cannot reach
        // an object under destruction.
        m_holder = nullptr;
        m_player.stop();
    }

    // Bytes in memory stay until the next source replaces them: the player
    // may still read them after a stop.
    void setSourceBytes(std::unique_ptr<QBuffer> buffer)
    {
        // The player moves to the new buffer before the assignment below frees the old one. The
        // URL is not opened; its name only hints at the format.
        m_player.setSourceDevice(buffer.get(), QUrl(QStringLiteral("held-voice.m4a")));
        m_buffer = std::move(buffer);
    }

    void setSource(const QUrl& source)
    {
        m_player.setSource(source);
        m_buffer.reset();
    }

private:
    SharedPlayer()
    {
        m_player.setAudioOutput(&m_output);
        // The end of the audio and audio that cannot be played both end playback.
        QObject::connect(
            &m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this](QMediaPlayer::MediaStatus status) {
                // One failure can arrive both as InvalidMedia and as an error; end() lets only the
                // first through.
                if (m_holder && (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia))
                    m_holder->end(status == QMediaPlayer::InvalidMedia);
            });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player, [this](QMediaPlayer::Error error) {
            if (m_holder && error != QMediaPlayer::NoError)
                m_holder->end(true);
        });
    }

    QAudioOutput m_output;
    QMediaPlayer m_player;
    std::unique_ptr<QBuffer> m_buffer;
    MediaPlayback* m_holder = nullptr;
};

MediaPlayback::~MediaPlayback()
{
    m_endHandler = nullptr; // its owner is going too
    SharedPlayer::instance().release(this);
}

VoicePlaybackMaker MediaPlayback::maker()
{
    return []() -> std::unique_ptr<VoicePlayback> { return std::make_unique<MediaPlayback>(); };
}

bool MediaPlayback::holdsPlayer() const
{
    return SharedPlayer::instance().holder() == this;
}

void MediaPlayback::end(bool failed)
{
    if (m_ended)
        return;
    // Set before the handler runs, so a second end reported from within it is ignored.
    m_ended = true;
    if (m_endHandler)
        m_endHandler(failed);
}

bool MediaPlayback::playFile(const QString& path)
{
    return playUrl(QUrl::fromLocalFile(path));
}

bool MediaPlayback::playUrl(const QUrl& source)
{
    SharedPlayer& shared = SharedPlayer::instance();
    shared.take(this);
    // Cleared after the player is taken and before the source is set, so a failure raised while
    // setting the source still reaches the handler.
    m_ended = false;
    shared.setSource(source);
    shared.player().play();
    // Covers only errors known at once; loading goes on in the background, and later failures come
    // through the end handler.
    return shared.player().error() == QMediaPlayer::NoError;
}

bool MediaPlayback::playBytes(const QByteArray& audio)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(audio);
    // Opened before the player is taken, so a failure here leaves another object's audio playing.
    if (!buffer->open(QIODevice::ReadOnly))
        return false;
    SharedPlayer& shared = SharedPlayer::instance();
    shared.take(this);
    m_ended = false;
    shared.setSourceBytes(std::move(buffer));
    shared.player().play();
    return shared.player().error() == QMediaPlayer::NoError;
}

void MediaPlayback::pause()
{
    if (holdsPlayer())
        SharedPlayer::instance().player().pause();
}

void MediaPlayback::stop()
{
    // Stopping is not the end of the media, so the end handler stays silent.
    if (holdsPlayer())
        SharedPlayer::instance().player().stop();
}

bool MediaPlayback::isPlaying() const
{
    return holdsPlayer() && !m_ended && SharedPlayer::instance().player().playbackState() == QMediaPlayer::PlayingState;
}

double MediaPlayback::currentTime() const
{
    // The player counts in milliseconds: a position of 1500 becomes 1.5 seconds.
    return holdsPlayer() ? double(SharedPlayer::instance().player().position()) / 1000.0 : 0.0;
}

double MediaPlayback::duration() const
{
    return holdsPlayer() ? double(SharedPlayer::instance().player().duration()) / 1000.0 : 0.0;
}

} // namespace kirun::voice
