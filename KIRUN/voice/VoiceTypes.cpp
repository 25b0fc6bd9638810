/*
 * Lets QML record from the default microphone and drive the process's shared voice player. The
 * player wrapper keeps no playback state: its calls and getters go to the shared player, whose
 * change signals it passes on as its own.
 */
#include "VoiceTypes.h"

#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/voice/VoiceText.h"
#include "MediaPlayback.h"
#include "MicrophoneCapture.h"

namespace kirun::voice {

MicrophoneRecorder::MicrophoneRecorder(QObject* parent)
    : VoiceRecorder(MicrophoneCapture::seams(), makeTimerTicker, parent)
{ }

void MicrophoneRecorder::startLocked()
{
    // Starting is asynchronous, so the lock waits for the result and a refused start locks
    // nothing. With this recorder as context, the callback is dropped if the recorder dies first.
    QCoro::connect(start(), this, [this](bool started) {
        if (started)
            lock();
    });
}

QByteArray MicrophoneRecorder::finishRecording()
{
    return finish().value_or(QByteArray());
}

VoicePlayerQml::VoicePlayerQml(QObject* parent)
    : QObject(parent)
{
    VoicePlayer& player = VoicePlayer::shared();
    // The app plays through Qt's media player unless something else was set.
    static const bool playbackSet = [] {
        // A local static is initialised once per process, so a second wrapper does not set the
        // playback again.
        VoicePlayer::setPlayback(MediaPlayback::maker());
        return true;
    }();
    Q_UNUSED(playbackSet);
    connect(&player, &VoicePlayer::playingIDChanged, this, &VoicePlayerQml::playingIDChanged);
    connect(&player, &VoicePlayer::loadingIDChanged, this, &VoicePlayerQml::loadingIDChanged);
    connect(&player, &VoicePlayer::progressChanged, this, &VoicePlayerQml::progressChanged);
}

void VoicePlayerQml::play(const QString& noteID, const QString& voiceID, QObject* model)
{
    LocalNote note;
    note.id = noteID;
    note.kind = QStringLiteral("voice");
    if (!voiceID.isEmpty())
        note.voice = voiceID;
    // The cast gives null when the model is null or no PeopleModel.
    VoicePlayer::shared().play(note, qobject_cast<PeopleModel*>(model));
}

void VoicePlayerQml::toggleHeld(const QByteArray& audio)
{
    VoicePlayer::shared().toggleHeld(audio);
}

void VoicePlayerQml::stop()
{
    VoicePlayer::shared().stop();
}

QString VoicePlayerQml::durationText(double seconds)
{
    return voiceDurationText(seconds);
}

QVariantList VoicePlayerQml::waveHeights(const QString& seed, int count)
{
    QVariantList heights;
    for (int height : voiceWaveHeights(seed, count))
        heights.append(height);
    return heights;
}

} // namespace kirun::voice

#include "moc_VoiceTypes.cpp"
