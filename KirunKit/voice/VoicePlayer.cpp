/*
 * Plays one voice clip at a time, a note's file or held bytes, and publishes which one plays,
 * which one loads and how far it is. play() and toggleHeld() first call stop(), then start a new
 * playback and pass it to begin(), which sets the state and a ticker. tick() polls the playback,
 * updates the progress and calls stop() at the end of the audio. The setters emit on a change
 * alone, so stop() on an idle player is silent.
 */
#include "KirunKit/voice/VoicePlayer.h"

#include "KirunKit/people/PeopleModel.h"

#include <QPointer>

namespace kirun {

using namespace std::chrono_literals;

namespace {

VoicePlaybackMaker& sharedPlayback()
{
    static VoicePlaybackMaker maker;
    return maker;
}

} // namespace

VoicePlayer::VoicePlayer(VoicePlaybackMaker playback, TickerMaker ticker, QObject* parent)
    : QObject(parent)
    , m_makePlayback(std::move(playback))
    , m_tickerMaker(std::move(ticker))
{ }

VoicePlayer::~VoicePlayer() = default;

VoicePlayer& VoicePlayer::shared()
{
    // Asks for the maker at each playback, so the app may set it after first use.
    static VoicePlayer player([] { return sharedPlayback() ? sharedPlayback()() : nullptr; });
    return player;
}

void VoicePlayer::setPlayback(VoicePlaybackMaker playback)
{
    sharedPlayback() = std::move(playback);
}

void VoicePlayer::setPlayingID(const QString& id)
{
    if (id == m_playingID)
        return;
    m_playingID = id;
    Q_EMIT playingIDChanged();
}

void VoicePlayer::setLoadingID(const QString& id)
{
    if (id == m_loadingID)
        return;
    m_loadingID = id;
    Q_EMIT loadingIDChanged();
}

void VoicePlayer::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

QCoro::Task<> VoicePlayer::play(LocalNote note, PeopleModel* model)
{
    // Copied first because the note is moved into voiceFile() below.
    const QString id = note.id;
    // A second press on the same note stops it, also while its file still loads.
    if (m_playingID == id || m_loadingID == id) {
        stop();
        co_return;
    }
    stop();
    if (!model)
        co_return;
    setLoadingID(id);
    const QPointer<VoicePlayer> self(this);
    QString file;
    try {
        file = co_await model->voiceFile(std::move(note));
    } catch (const std::exception&) {
        file.clear(); // any failure counts as no file
    }
    // If note B is started while A loads, m_loadingID is B when A resumes, and A gives up. The
    // QPointer is tested first because the player may be gone by then.
    if (!self || m_loadingID != id)
        co_return; // another play, toggleHeld or stop came meanwhile
    setLoadingID({});
    if (file.isEmpty())
        co_return;
    std::unique_ptr<VoicePlayback> playback = m_makePlayback ? m_makePlayback() : nullptr;
    if (!playback || !playback->playFile(file))
        co_return;
    begin(std::move(playback), id, true);
}

void VoicePlayer::toggleHeld(const QByteArray& audio)
{
    if (m_playingID == heldID) {
        stop();
        return;
    }
    stop();
    std::unique_ptr<VoicePlayback> playback = m_makePlayback ? m_makePlayback() : nullptr;
    if (!playback || !playback->playBytes(audio))
        return;
    begin(std::move(playback), heldID.toString(), false);
}

// Expects a playback that has already started, with the earlier one ended by stop(). Without
// `followProgress` the progress stays at 0.
void VoicePlayer::begin(std::unique_ptr<VoicePlayback> playback, const QString& id, bool followProgress)
{
    m_playback = std::move(playback);
    setPlayingID(id);
    setProgress(0);
    m_ticker = m_tickerMaker(80ms, [this, followProgress] { tick(followProgress); });
}

void VoicePlayer::tick(bool followProgress)
{
    if (!m_playback)
        return;
    if (!m_playback->isPlaying()) {
        stop(); // the end of the audio
        return;
    }
    if (followProgress) {
        const double duration = m_playback->duration();
        // 3 s of 12 s gives 0.25; a duration of 0 gives 0 instead of a division by zero.
        setProgress(duration > 0 ? m_playback->currentTime() / duration : 0);
    }
}

void VoicePlayer::stop()
{
    m_ticker.reset();
    if (m_playback) {
        m_playback->stop();
        m_playback.reset();
    }
    setPlayingID({});
    setLoadingID({});
    setProgress(0);
}

} // namespace kirun

#include "moc_VoicePlayer.cpp"
