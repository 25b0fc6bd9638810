/*
 * Drives command-line sound tools as child processes: some run to their end inside runTool(),
 * while playing and recording keep a QProcess going beside the test. Speakers appends the
 * recorder's raw output to one growing vector of samples. Its measuring methods first call heard()
 * to take in what has arrived, then scan the vector in fixed steps. Since samples are appended and
 * not removed, an index noted earlier still marks the same moment later.
 */
#include "TestSound.h"

#include <QStandardPaths>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace kirun::test::TestSound {

namespace {

bool runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QProcess process;
    process.start(path, arguments);
    // waitForFinished() is false both when the tool failed to start and when 30 s ran out; a tool
    // still running then is killed as the local QProcess is destroyed.
    const bool done
        = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    return done;
}

double rms(const qint16* samples, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * double(samples[i]);
    // Dividing by 32768 maps 16-bit samples to 0..1: a constant 16384 gives 0.5. No samples count
    // as silence, which avoids dividing by zero.
    return count ? std::sqrt(sum / double(count)) / 32768.0 : 0.0;
}

int streams(const char* kind)
{
    QByteArray listing;
    if (!runTool(u"pactl"_s, { u"list"_s, QString::fromLatin1(kind) }, &listing))
        return -1;
    // One block per stream. The sound server's own (the remapped microphone)
    // and the tests' recorder and players are not the app.
    int count = 0;
    const QList<QByteArray> blocks = listing.split('#');
    // The text before the first '#' belongs to no stream, so counting starts at the second piece.
    // No streams gives 0, while a failed listing has already returned -1.
    for (qsizetype i = 1; i < blocks.size(); ++i) {
        const QByteArray& block = blocks[i];
        if (block.contains("application.process.binary") && !block.contains("process.binary = \"pacat\"")
            && !block.contains("process.binary = \"paplay\""))
            ++count;
    }
    return count;
}

} // namespace

bool available()
{
    return runTool(u"pactl"_s, { u"info"_s });
}

QString speech(const QTemporaryDir& dir, const QString& text, const QString& lang)
{
    // The names depend on the text alone, so speaking the same text again in the same folder
    // writes to the same files.
    const QString spoken = dir.filePath(u"spoken-%1.wav"_s.arg(qHash(text)));
    const QString wav = dir.filePath(u"speech-%1.wav"_s.arg(qHash(text)));
    // sox brings the speech to 48 kHz, mono, 16 bit, and is not run when espeak-ng failed.
    if (!runTool(u"espeak-ng"_s, { u"-v"_s, lang, u"-w"_s, spoken, text })
        || !runTool(u"sox"_s, { spoken, u"-r"_s, u"48000"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, wav }))
        return {};
    return wav;
}

std::unique_ptr<QProcess> playIntoMicrophone(const QString& wav)
{
    auto player = std::make_unique<QProcess>();
    // The caller owns the player; destroying it before the file ends cuts the sound off.
    player->start(QStandardPaths::findExecutable(u"paplay"_s), { u"--device=kirun_speakers"_s, wav });
    player->waitForStarted();
    return player;
}

int captureStreams()
{
    return streams("source-outputs");
}

int playbackStreams()
{
    return streams("sink-inputs");
}

QString streamOwners()
{
    QString owners;
    for (const char* kind : { "source-outputs", "sink-inputs" }) {
        QByteArray listing;
        runTool(u"pactl"_s, { u"list"_s, QString::fromLatin1(kind) }, &listing);
        for (const QByteArray& line : listing.split('\n')) {
            if (line.contains("application.name") || line.contains("media.name") || line.contains("Output #")
                || line.contains("Input #") || line.contains("Corked"))
                owners += QString::fromUtf8(line.trimmed()) + u'\n';
        }
    }
    return owners;
}

Speakers::Speakers()
{
    // Reading on the signal keeps the samples coming in while the event loop runs, even if no test
    // asks for them.
    QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, &m_recorder, [this] { heard(); });
    m_recorder.start(QStandardPaths::findExecutable(u"parec"_s),
        { u"--device=kirun_null.monitor"_s, u"--format=s16le"_s, u"--rate=48000"_s, u"--channels=1"_s,
            u"--latency-msec=20"_s });
    m_recorder.waitForStarted();
}

Speakers::~Speakers()
{
    // Members are destroyed in reverse order, so m_samples and m_partial go before m_recorder.
    // Ending the recorder here keeps its output from reaching heard() after they are gone.
    m_recorder.kill();
    m_recorder.waitForFinished(3000);
}

const std::vector<qint16>& Speakers::heard()
{
    // A read can end in the middle of a sample. Of 5 bytes, two samples are copied and the last
    // byte stays in m_partial to be joined with the next read.
    m_partial += m_recorder.readAllStandardOutput();
    const qsizetype whole = m_partial.size() / 2;
    if (whole == 0)
        return m_samples;
    const size_t at = m_samples.size();
    m_samples.resize(at + size_t(whole));
    std::memcpy(m_samples.data() + at, m_partial.constData(), size_t(whole) * 2);
    m_partial.remove(0, whole * 2);
    return m_samples;
}

double Speakers::loudest()
{
    return loudestSince(0);
}

double Speakers::loudestSince(qsizetype sample)
{
    const std::vector<qint16>& samples = heard();
    double loudest = 0;
    // 4800 samples are 100 ms. Windows do not overlap and an incomplete one at the end is left
    // out: 10000 samples give windows at 0 and 4800, and the last 400 are not measured.
    const qsizetype window = 4800;
    for (qsizetype start = sample; start + window <= qsizetype(samples.size()); start += window)
        loudest = std::max(loudest, rms(samples.data() + start, window));
    return loudest;
}

qint64 Speakers::loudMsSince(qsizetype sample, double level)
{
    const std::vector<qint16>& samples = heard();
    qint64 loud = 0;
    const qsizetype frame = 480;
    for (qsizetype start = sample; start + frame <= qsizetype(samples.size()); start += frame) {
        // A frame of 480 samples stands for 10 ms, and one whose RMS equals the level counts too.
        // The loud frames need not be adjacent.
        if (rms(samples.data() + start, frame) >= level)
            loud += 10;
    }
    return loud;
}

qint64 Speakers::firstLoudAt(double level)
{
    const std::vector<qint16>& samples = heard();
    const qsizetype frame = 480;
    for (qsizetype start = 0; start + frame <= qsizetype(samples.size()); start += frame) {
        // 48 samples make a millisecond, so a frame starting at sample 9600 gives 200.
        if (rms(samples.data() + start, frame) >= level)
            return start / 48;
    }
    return -1;
}

} // namespace kirun::test::TestSound
