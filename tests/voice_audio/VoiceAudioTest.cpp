// Speech played into the virtual microphone is recorded as the service takes
// it (read back with ffprobe), and files and held bytes play to their end.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/voice/VoicePlayer.h"
#include "KirunKit/voice/VoiceRecorder.h"
#include "Wait.h"
#include "voice/FfmpegLibrary.h"
#include "voice/MediaPlayback.h"
#include "voice/MicrophoneCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using namespace std::chrono_literals;

namespace {

// The variable and all three tools must be there; if one is missing, the VoiceAudio tests are
// skipped and do not fail.
bool haveSound()
{
    return qEnvironmentVariableIsSet("KIRUN_TEST_SOUND") && !QStandardPaths::findExecutable(u"paplay"_s).isEmpty()
        && !QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty()
        && !QStandardPaths::findExecutable(u"ffprobe"_s).isEmpty();
}

// Returns false if the tool does not start, takes more than 60 s or exits with a code other than
// 0; output is then left as it was. Only standard output is handed back, so messages on the error
// stream do not mix with it.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The streams and format of a media file as ffprobe reads them.
QJsonObject probe(const QString& file)
{
    // A failure gives an empty object. Keys looked up in it read as empty text or 0, so the
    // callers' expectations fail without a check of their own.
    QByteArray json;
    if (!runTool(u"ffprobe"_s,
            { u"-v"_s, u"error"_s, u"-show_streams"_s, u"-show_format"_s, u"-of"_s, u"json"_s, file }, &json))
        return {};
    return QJsonDocument::fromJson(json).object();
}

// Every voice note's audio is this one file.
class FileNotes : public SealedNotes
{
public:
    // voiceFile() gives this path whatever note it is asked for and does not suspend, so a note
    // reaches the player without any service.
    explicit FileNotes(QString file)
        : m_file(std::move(file))
    { }
    State state() const override { return State::Ready; }
    QCoro::Task<> check() override { co_return; }
    QCoro::Task<> pull(LocalHistory*) override { co_return; }
    QCoro::Task<QString> voiceFile(LocalNote) override { co_return QString(m_file); }
    QCoro::Task<> upload(LocalNote, QString) override { co_return; }

private:
    QString m_file;
};

// GTEST_SKIP in SetUp() keeps the test body from running. Each test has its own fixture, so dir is
// a new folder each time and goes away with its contents.
class VoiceAudio : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!haveSound())
            GTEST_SKIP() << "no private sound server (run through scripts/test)";
    }
    QTemporaryDir dir;
};

// The encoder's libraries are no part of the program's start: the first
// recording opens them.
TEST(FfmpegLibrary, IsOpenedByTheFirstRecordingNotWithTheProgram)
{
    // On Linux this file lists what is mapped into the running process, so the library's name
    // appears in it once the library has been loaded.
    const auto mapped = [] {
        QFile maps(u"/proc/self/maps"_s);
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libavcodec.so");
    };
    // Holds only while nothing in this process has opened the library yet, so this test must come
    // before those that record. As a plain TEST it also runs without a sound server.
    EXPECT_FALSE(mapped());
    ASSERT_NE(voice::FfmpegLibrary::get(), nullptr);
    EXPECT_TRUE(mapped());
}

} // namespace

TEST_F(VoiceAudio, SpeechIsRecordedAsMono24kHzAacInMp4)
{
    const QString speech = dir.filePath(u"speech.wav"_s);
    // Ten words at 140 a minute take about 4 s, well over the 2.5 s asked for at the end.
    ASSERT_TRUE(runTool(u"espeak-ng"_s,
        { u"-w"_s, speech, u"-s"_s, u"140"_s, u"Hello, this is a voice message for the translation test."_s }));

    VoiceRecorder recorder(voice::MicrophoneCapture::seams());
    ASSERT_TRUE(run(recorder.start()));
    recorder.lock();
    const QString draft = recorder.file();
    EXPECT_EQ(QFileInfo(draft).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    // Silence first: the level stays at 0.
    ASSERT_TRUE(waitUntil([&] { return recorder.levels().size() >= 4; }));
    // Copied before the speech starts, because the recorder keeps only the newest forty levels. At
    // one level every 100 ms, four of them are about 0.4 s of silence.
    const QList<double> before = recorder.levels();
    QProcess player;
    // Sound sent to kirun_speakers comes back as the microphone: kirun_microphone is remapped from
    // that sink's monitor, as the module arguments in the next test show.
    player.start(u"paplay"_s, { u"--device=kirun_speakers"_s, speech });
    ASSERT_TRUE(waitUntil([&] { return player.state() == QProcess::NotRunning; }, 30s));
    // Lets sound still on its way reach the recorder. The wait has to stay short: forty levels at
    // 100 ms cover the last 4 s, and the peak below must still find speech among them.
    spin(300ms);
    const double speaking = *std::max_element(recorder.levels().cbegin(), recorder.levels().cend());
    const double elapsed = recorder.elapsed();
    const std::optional<QByteArray> audio = recorder.finish();

    EXPECT_EQ(*std::max_element(before.cbegin(), before.cend()), 0.0);
    EXPECT_GT(speaking, 0.3);
    EXPECT_FALSE(QFileInfo::exists(draft));
    ASSERT_TRUE(audio.has_value());

    // finish() returns bytes and removes the draft, so they are written out again for ffprobe. The
    // file is closed before probe() because another process reads it and must find everything
    // flushed.
    const QString file = dir.filePath(u"recorded.m4a"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(*audio);
    out.close();
    const QJsonObject info = probe(file);
    const QJsonObject stream = info.value(u"streams"_s).toArray().first().toObject();
    const QJsonObject format = info.value(u"format"_s).toObject();
    EXPECT_TRUE(format.value(u"format_name"_s).toString().contains(u"mp4"_s))
        << format.value(u"format_name"_s).toString().toStdString();
    EXPECT_EQ(stream.value(u"codec_name"_s).toString(), u"aac"_s);
    EXPECT_EQ(stream.value(u"profile"_s).toString(), u"LC"_s);
    // ffprobe writes the sample rate and bit rate as JSON strings but the channel count as a
    // number. toInt() on a string value would give 0, so each is read by its own type.
    EXPECT_EQ(stream.value(u"sample_rate"_s).toString(), u"24000"_s);
    EXPECT_EQ(stream.value(u"channels"_s).toInt(), 1);
    const double bitRate = stream.value(u"bit_rate"_s).toString().toDouble();
    EXPECT_GE(bitRate, 24000);
    EXPECT_LE(bitRate, 48000);
    const double duration = format.value(u"duration"_s).toString().toDouble();
    EXPECT_NEAR(duration, elapsed, 0.5);
    EXPECT_GT(duration, 2.5);
}

// The microphone goes away mid-recording (its source unloaded from the
// sound server): the recording ends as at the limit, holding what came.
TEST_F(VoiceAudio, AMicrophoneLostMidRecordingEndsItAndKeepsWhatWasRecorded)
{
    QByteArray modules;
    ASSERT_TRUE(runTool(u"pactl"_s, { u"list"_s, u"short"_s, u"modules"_s }, &modules));
    QString remap;
    for (const QByteArray& line : modules.split('\n')) {
        // A line of the short list holds number, name and arguments parted by tabs, and the number
        // is what unload-module takes. Both texts must match, since a remap of another source has
        // the same module name.
        if (line.contains("module-remap-source") && line.contains("kirun_microphone"))
            remap = QString::fromLatin1(line.split('\t').value(0));
    }
    ASSERT_FALSE(remap.isEmpty()) << modules.constData();
    // The microphone comes back for whatever runs next.
    const auto restore = qScopeGuard([] {
        // The guard is set before the module is unloaded and also runs after a failed ASSERT,
        // which returns from the function. It is declared before the recorder, so the recorder is
        // gone by then.
        runTool(u"pactl"_s,
            { u"load-module"_s, u"module-remap-source"_s, u"master=kirun_speakers.monitor"_s,
                u"source_name=kirun_microphone"_s });
        // Unloading may have moved the default to another source, and loading the module again
        // need not move it back.
        runTool(u"pactl"_s, { u"set-default-source"_s, u"kirun_microphone"_s });
    });

    VoiceRecorder recorder(voice::MicrophoneCapture::seams());
    int limits = 0;
    recorder.onLimit = [&] { ++limits; };
    ASSERT_TRUE(run(recorder.start()));
    recorder.lock();
    ASSERT_TRUE(waitUntil([&] { return recorder.elapsed() >= 1.5; }, 10s));
    ASSERT_TRUE(runTool(u"pactl"_s, { u"unload-module"_s, remap }));
    // The waits here stay far below the 120 s limit, so a call to onLimit can only come from the
    // lost source.
    ASSERT_TRUE(waitUntil([&] { return limits > 0; }, 10s));
    const double elapsed = recorder.elapsed();
    EXPECT_GE(elapsed, 1.5);
    const std::optional<QByteArray> audio = recorder.finish();
    ASSERT_TRUE(audio.has_value());
    const QString file = dir.filePath(u"lost.m4a"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(*audio);
    out.close();
    EXPECT_NEAR(probe(file).value(u"format"_s).toObject().value(u"duration"_s).toString().toDouble(), elapsed, 0.5);
}

TEST_F(VoiceAudio, ACancelledRecordingLeavesNoDraft)
{
    VoiceRecorder recorder(voice::MicrophoneCapture::seams());
    ASSERT_TRUE(run(recorder.start()));
    const QString draft = recorder.file();
    // Gives the capture time to run, so that cancel() meets a recording under way and not one just
    // opened.
    spin(300ms);
    recorder.cancel();
    EXPECT_FALSE(QFileInfo::exists(draft));
    EXPECT_EQ(recorder.phase(), VoiceRecorder::Phase::Idle);
}

TEST_F(VoiceAudio, AnotherEncodersFileAndHeldBytesPlayToTheirEnd)
{
    const QString file = dir.filePath(u"tone.m4a"_s);
    ASSERT_TRUE(runTool(u"ffmpeg"_s,
        { u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=1"_s, u"-c:a"_s, u"aac"_s,
            file }));

    VoicePlayer player(voice::MediaPlayback::maker());
    // From memory: plays under the held id and ends by itself.
    QFile tone(file);
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    player.toggleHeld(tone.readAll());
    EXPECT_EQ(player.playingID(), u"held-voice"_s);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return player.playingID().isEmpty(); }, 10s));
    // The tone lasts 1 s and the clock starts only after playback was asked for, so 700 ms leaves
    // some room while still ruling out a player that ends at once.
    EXPECT_GE(clock.elapsed(), 700);
}

TEST_F(VoiceAudio, ANoteFilePlaysToItsEndAndClearsThePlayingNote)
{
    const QString file = dir.filePath(u"tone.m4a"_s);
    ASSERT_TRUE(runTool(u"ffmpeg"_s,
        { u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=1"_s, u"-c:a"_s, u"aac"_s,
            file }));
    // Session and app are here because PeopleModel is built from them; the audio's path comes from
    // FileNotes.
    AuthSession session(QUrl(u"http://127.0.0.1:9"_s), std::make_shared<MemoryTokenStore>());
    AppModel app(session);
    PeopleModel model(app, dir.path(), std::make_shared<FileNotes>(file));
    VoicePlayer player(voice::MediaPlayback::maker());
    LocalNote note;
    note.id = u"n1"_s;
    note.kind = u"voice"_s;

    // Every position the player showed, not samples of it: a busy machine
    // may run much of the tone between two polls.
    double furthest = 0;
    // progress() is back at 0 once the tone ends, so the highest value is kept as it goes by.
    QObject::connect(&player, &VoicePlayer::progressChanged, [&] { furthest = std::max(furthest, player.progress()); });
    QElapsedTimer clock;
    clock.start();
    // run() returns once playback has started, not when the tone is over, which is why playingID
    // can be read right after it.
    run(player.play(note, &model));
    EXPECT_EQ(player.playingID(), u"n1"_s);
    ASSERT_TRUE(waitUntil([&] { return player.playingID().isEmpty(); }, 10s));
    EXPECT_GT(furthest, 0.0); // it really played
    EXPECT_GE(clock.elapsed(), 700);
    EXPECT_EQ(player.progress(), 0);
}
