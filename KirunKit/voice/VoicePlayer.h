#pragma once

#include "KirunKit/history/LocalNote.h"
#include "KirunKit/voice/Ticker.h"
#include "KirunKit/voice/VoicePlayback.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

namespace kirun {

class PeopleModel;

// Plays voice messages, one at a time in the whole app: a voice note of a
// conversation (its audio from the people model's sealed notes) or the
// user's own recording held before sending. Shows which note plays, which
// one is loading and how far playback has come. Main thread only; properties
// notify only on a real change.
class VoicePlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString playingID READ playingID NOTIFY playingIDChanged)
    Q_PROPERTY(QString loadingID READ loadingID NOTIFY loadingIDChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    // The held recording's identifier while it plays.
    static constexpr QStringView heldID = u"held-voice";

    explicit VoicePlayer(VoicePlaybackMaker playback, TickerMaker ticker = makeTimerTicker, QObject* parent = nullptr);
    ~VoicePlayer() override;

    // The one player of the process, over the playback set with setPlayback
    // (none set: nothing ever plays).
    static VoicePlayer& shared();
    static void setPlayback(VoicePlaybackMaker playback);

    // Empty when nothing plays or loads.
    QString playingID() const { return m_playingID; }
    QString loadingID() const { return m_loadingID; }
    double progress() const { return m_progress; }

    // Plays the note, or stops it when it already plays or loads. A file
    // that arrives after another play, toggleHeld or stop is dropped.
    QCoro::Task<> play(LocalNote note, PeopleModel* model);
    // Plays the held recording from memory, or stops it when it plays.
    void toggleHeld(const QByteArray& audio);
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void playingIDChanged();
    void loadingIDChanged();
    void progressChanged();

private:
    void begin(std::unique_ptr<VoicePlayback> playback, const QString& id, bool followProgress);
    void tick(bool followProgress);
    void setPlayingID(const QString& id);
    void setLoadingID(const QString& id);
    void setProgress(double progress);

    VoicePlaybackMaker m_makePlayback;
    TickerMaker m_tickerMaker;
    QString m_playingID;
    QString m_loadingID;
    double m_progress = 0;
    std::unique_ptr<VoicePlayback> m_playback;
    std::unique_ptr<Ticker> m_ticker;
};

} // namespace kirun
