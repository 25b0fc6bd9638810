#pragma once

#include "KirunKit/setup/SamplePlayback.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace kirun {

// Plays the short samples of the translation voices, one at a time, and
// tells the voice pickers which one is sounding. A screen that offers voices
// owns one and stops it when a sample must end (the screen goes, the gender
// changes).
//
// States: idle (nothing playing), playing(id), ended (the sample finished;
// `playing` is empty again). A sample that cannot be loaded or played also
// ends, so no voice stays marked as playing. Main thread only.
class SamplePlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString playing READ playing NOTIFY playingChanged)

public:
    explicit SamplePlayer(SamplePlaybackFactory makePlayback, QObject* parent = nullptr);
    ~SamplePlayer() override;

    // The id of the sample sounding; empty when none.
    const QString& playing() const { return m_playing; }
    // The current sample's playback (also after it ended); null when idle.
    SamplePlayback* playback() const { return m_playback.get(); }

    // The same id as the one sounding stops it; any other id stops whatever
    // sounds and plays that sample from its start.
    Q_INVOKABLE void toggle(const QUrl& url, const QString& id);
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void playingChanged();

private:
    void setPlaying(const QString& id);
    void finished(SamplePlayback* playback);

    SamplePlaybackFactory m_makePlayback;
    std::unique_ptr<SamplePlayback> m_playback;
    QString m_playing;
};

} // namespace kirun
