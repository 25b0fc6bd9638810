#pragma once

#include "KirunKit/voice/VoicePlayer.h"
#include "KirunKit/voice/VoiceRecorder.h"

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

namespace kirun::voice {

// The voice recorder's type for the views that draw one; a conversation
// screen makes its recorder as a MicrophoneRecorder.
struct VoiceRecorderForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::VoiceRecorder)
    QML_NAMED_ELEMENT(VoiceRecorder)
    QML_UNCREATABLE("A conversation screen makes a MicrophoneRecorder")
};

// A recorder of the default microphone, for QML.
class MicrophoneRecorder : public VoiceRecorder
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MicrophoneRecorder(QObject* parent = nullptr);

    // Starts a hands-free recording (start, then lock at once).
    Q_INVOKABLE void startLocked();
    // The finished recording's bytes; empty for none (too short or unreadable).
    Q_INVOKABLE QByteArray finishRecording();
};

// The app's one voice player and the texts of the voice views, for QML.
class VoicePlayerQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VoicePlayer)
    QML_SINGLETON
    Q_PROPERTY(QString playingID READ playingID NOTIFY playingIDChanged)
    Q_PROPERTY(QString loadingID READ loadingID NOTIFY loadingIDChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    explicit VoicePlayerQml(QObject* parent = nullptr);

    QString playingID() const { return VoicePlayer::shared().playingID(); }
    QString loadingID() const { return VoicePlayer::shared().loadingID(); }
    double progress() const { return VoicePlayer::shared().progress(); }

    // Plays a voice note of a conversation (`model` is its PeopleModel), or
    // stops it when it plays or loads.
    Q_INVOKABLE void play(const QString& noteID, const QString& voiceID, QObject* model);
    Q_INVOKABLE void toggleHeld(const QByteArray& audio);
    Q_INVOKABLE void stop();

    Q_INVOKABLE static QString durationText(double seconds);
    Q_INVOKABLE static QVariantList waveHeights(const QString& seed, int count);

Q_SIGNALS:
    void playingIDChanged();
    void loadingIDChanged();
    void progressChanged();
};

} // namespace kirun::voice
