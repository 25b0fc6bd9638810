#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace kirun::test {

// The test session's sound server as a person's ears and mouth: speech
// rendered to a WAV file, played into the only microphone (the sink
// "kirun_speakers"), and what the app plays (the default sink "kirun_null")
// recorded from that sink's monitor.
namespace TestSound {

// True when the test session's sound server answers.
bool available();

// A WAV file (48 kHz mono) of the text spoken in the language; empty on failure.
QString speech(const QTemporaryDir& dir, const QString& text, const QString& lang = QStringLiteral("en"));

// Plays a WAV file into the test microphone; the process ends with it.
std::unique_ptr<QProcess> playIntoMicrophone(const QString& wav);

// The app's streams at the sound server: recording (the microphone) and playing.
int captureStreams();
int playbackStreams();
// Who holds them, for a failure's message.
QString streamOwners();

// Records the speakers (the default sink's monitor) from now on.
class Speakers
{
public:
    Speakers();
    ~Speakers();
    // 48 kHz mono samples heard so far (the recording goes on).
    const std::vector<qint16>& heard();
    // The loudest RMS (0..1) of any 100 ms window heard so far (from a sample on).
    double loudest();
    double loudestSince(qsizetype sample);
    // How long (ms) of what was heard from a sample on is louder than the level.
    qint64 loudMsSince(qsizetype sample, double level);
    // Milliseconds from the start of the recording to the first 10 ms frame
    // whose RMS reaches the level; -1 when none did.
    qint64 firstLoudAt(double level);

private:
    QProcess m_recorder;
    std::vector<qint16> m_samples;
    QByteArray m_partial;
};

} // namespace TestSound

} // namespace kirun::test
