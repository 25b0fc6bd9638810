// Figures of a real translated call on one machine (the loopback room server,
// the real call model, media room and client core, the test sound server):
//   join → first translated audio heard (and what of it the stand-ins' own
//     script takes: the partner speaking and the translator waiting for the
//     end of the utterance);
//   mouth-to-ear through the server for one hop: a train of chirps into the
//     microphone of one participant, out of the speaker of another in the
//     same language, the two recorded side by side and cross-correlated;
//   the process's CPU while the call window holds a live call, against the
//   signed-in shell standing idle in the same window;
//   resident memory over a long call (--soak-minutes, 10 by default; 0 skips).
//
// Run inside the test session and a private network namespace, e.g.:
//   cmake -DKIRUN_BENCH_REALCALL=ON …, then in the build folder:
//   KIRUN_IN_TEST_SESSION=1 dbus-run-session -- scripts/test-session <build> -R realcall_bench -V
#include "KIRUN/room/LiveKitRoom.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/call/CallModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/LocalHistory.h"
#include "RoomJoin.h"
#include "RoomServer.h"
#include "StandIn.h"
#include "TestSound.h"
#include "Wait.h"
#include "app/Fonts.h"
#include "app/QmlPlugins.h"
#include "call/CallMaker.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;

namespace {

// Names both the signed-in user and the history store that the calls write to.
const QUuid samID { u"7d1c2a3b-0000-4000-8000-000000000000"_s };

// One stream for the whole process, so all output passes through a single buffer in order.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Pads the first two columns to 34 and 28 characters; longer text is not cut and pushes the rest
// along. Qt::endl flushes, so each row shows as soon as it is measured.
void row(const QString& name, const QString& figure, const QString& value)
{
    out() << name.leftJustified(34) << "  " << figure.leftJustified(28) << "  " << value << Qt::endl;
}

// Grants the microphone at once, so a call can start with nobody there to answer a prompt.
class AllowedMic : public MicPermission
{
public:
    QCoro::Task<bool> request() override { co_return true; }
};

// User and system time of all the process's threads, so whatever runs inside this process besides
// the call window counts too. Callers take the difference of two readings.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Resident memory in KiB as the kernel reports it, or -1 when it can't be read.
qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line "VmRSS:   123456 kB" loses its six-character label, is trimmed to "123456 kB" and
        // split at the space, which leaves 123456.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sorts its own copy. With an even count it takes the upper of the two middle values: 10, 20, 30,
// 40 gives 30. No values give -1, which no real duration would.
double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The world of one benchmark run: the room server, the stand-in service and
// the signed-in member Sam (English).
struct World
{
    // Members are destroyed in reverse order, so the app goes before the session it was built on,
    // and the two servers go last.
    RoomServer server;
    standin::StandIn service;
    std::shared_ptr<MemoryTokenStore> tokens = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    QTemporaryDir folder;
    QTemporaryDir sounds;

    // Returns an empty string on success, otherwise the reason. Both servers must run first,
    // because the session takes the service's address and the join answers carry the room
    // server's.
    QString start()
    {
        if (QString problem = server.start(); !problem.isEmpty())
            return problem;
        if (!service.start())
            return u"the stand-in service did not start"_s;
        standin::RoomJoin::install(service);
        session = std::make_unique<AuthSession>(service.baseUrl(), tokens);
        // Saved before the app exists, so the session already has tokens when the app starts to
        // use it.
        run(tokens->save({ u"access-1"_s, u"refresh-1"_s, 3600 }));
        app = std::make_unique<AppModel>(*session);
        User sam;
        sam.id = samID;
        sam.name = u"Sam Rivera"_s;
        sam.uiLang = u"en"_s;
        sam.onboarded = true;
        sam.speakingLang = u"en"_s;
        sam.keepTranscripts = true;
        app->apply(sam);
        return {};
    }

    // The room's join answers with this token for the member (a partner who
    // starts at once, or none).
    void scriptJoin(const QString& room, const QString& identity, bool partner)
    {
        standin::RoomJoin::Grant grant;
        grant.room = room;
        grant.identity = identity;
        grant.name = identity;
        grant.metadata = { { u"lang"_s, u"en"_s }, { u"keep"_s, true } };
        // Without a partner the grant carries no such entry, and the room holds only those who
        // join it by themselves.
        if (partner) {
            grant.extra = { { u"kirun"_s,
                QJsonObject { { u"partner"_s,
                    QJsonObject { { u"identity"_s, u"lea-martin"_s }, { u"name"_s, u"Lea Martin"_s },
                        { u"lang"_s, u"fr"_s }, { u"gender"_s, u"f"_s }, { u"delay_ms"_s, 0 },
                        { u"first_ms"_s, 0 } } } } } };
        }
        const QJsonObject answer { { u"url"_s, server.url().toString() },
            { u"token"_s, standin::RoomJoin::token(grant) }, { u"identity"_s, identity }, { u"role"_s, u"host"_s } };
        // The answer is registered under the room's own path, so this must run before a call joins
        // that room.
        service.answer("POST", "/rooms/" + room.toUtf8() + "/join",
            standin::Answer::json(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    }

    // Builds a call on a new media room without starting it. When media is given, it receives a
    // shared handle to the very room the model uses.
    std::unique_ptr<CallModel> call(const QString& room, std::shared_ptr<room::LiveKitRoom>* media = nullptr)
    {
        auto made = room::LiveKitRoom::create();
        if (media)
            *media = made;
        return std::make_unique<CallModel>(*app, made, room, u"install-1"_s, std::make_shared<AllowedMic>(),
            std::nullopt, true, LocalHistory::forAccount(samID, folder.path()));
    }

    // Looks for the first track whose name starts with the prefix and returns when it first
    // carried sound, on the same millisecond clock as the caller's own readings. 0 stands for no
    // such track or no such time, and callers must test for it.
    qint64 spokeAt(const QString& room, const QString& identity, const QString& trackPrefix)
    {
        for (const QJsonValue& track : server.participant(room, identity).value(u"tracks"_s).toArray()) {
            if (track[u"name"_s].toString().startsWith(trackPrefix))
                return track[u"spokeAt"_s].toInteger();
        }
        return 0;
    }
};

// Join → the first translated word at the speakers, five calls.
void joinToTranslation(World& world)
{
    std::vector<double> heard, connected, script, translatorToEar;
    for (int round = 0; round < 5; ++round) {
        // A new room each round, so nobody left over from the last call can be taken for this
        // one's partner.
        const QString room = u"bench-join-%1"_s.arg(round);
        world.scriptJoin(room, u"sam-rivera"_s, true);
        TestSound::Speakers speakers;
        // The recorder needs a moment to deliver; without samples its start could not be worked
        // out below.
        waitUntil([&] { return !speakers.heard().empty(); }, 2s);
        // Dates the recording's first sample. At 48 samples a millisecond, 96,000 samples already
        // heard mean that it began 2,000 ms ago.
        const qint64 recordingStart = QDateTime::currentMSecsSinceEpoch() - qint64(speakers.heard().size() / 48);
        const auto model = world.call(room);
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        model->startNow();
        qint64 live = 0;
        const bool ok = waitUntil(
            [&] {
                // Keeps the first moment at which the call is live and the translator is there. It
                // is caught while polling for sound, so it is as fine as the polling step.
                if (!live && model->phaseKind() == CallModel::PhaseKind::Live && model->translatorPresent())
                    live = QDateTime::currentMSecsSinceEpoch();
                // Negative until something louder than the threshold has been recorded.
                return speakers.firstLoudAt(0.02) >= 0;
            },
            30s);
        // One silent call ends the whole measurement, and the rounds before it are not reported.
        if (!ok) {
            row(u"join → translation heard"_s, u"failed"_s, u"nothing heard in 30 s"_s);
            return;
        }
        // Puts the sound's place in the recording on the wall clock. A recording begun at 10,000
        // with the first sound at 3,200 gives 13,200; a call started at 10,500 then took 2,700 ms.
        const qint64 ear = recordingStart + speakers.firstLoudAt(0.02);
        const qint64 partnerStart = world.spokeAt(room, u"lea-martin"_s, u"microphone"_s);
        const qint64 translatorStart = world.spokeAt(room, u"kirun-translator"_s, u"tr|"_s);
        heard.push_back(double(ear - start));
        connected.push_back(double(live - start));
        // A round in which the server has no time for one of them is left out here, so these two
        // medians may rest on fewer calls than the others.
        if (partnerStart && translatorStart) {
            script.push_back(double(translatorStart - partnerStart));
            translatorToEar.push_back(double(ear - translatorStart));
        }
        // The room must empty before the next round, or the old call would still be using the
        // sound devices and the server; after 5 s the next round starts anyway.
        run(model->leave());
        waitUntil([&] { return world.server.room(room).value(u"participants"_s).toArray().isEmpty(); }, 5s);
    }
    row(u"join → live with translator"_s, u"median ms (5 calls)"_s, QString::number(median(connected)));
    row(u"join → first translation heard"_s, u"median ms (5 calls)"_s, QString::number(median(heard)));
    row(u"  of it: partner speaks + pause"_s, u"median ms (stand-ins' script)"_s, QString::number(median(script)));
    row(u"  of it: translator → ear"_s, u"median ms"_s, QString::number(median(translatorToEar)));
}

// 30 ms chirps (300 Hz to 3 kHz) at uneven gaps, as a WAV file.
QString chirpTrain(const QTemporaryDir& dir, std::vector<qint16>* samples)
{
    const int rate = 48000;
    // Seven seconds of silence, 336,000 samples, into which the chirps are written.
    samples->assign(static_cast<size_t>(rate) * 7, 0);
    // The fixed seed repeats the same gaps in each run, so runs can be compared.
    std::mt19937 random(7);
    // 200 to 400 ms. Even gaps would let the train match itself when shifted by one gap, and the
    // correlation would have several peaks to choose from.
    std::uniform_int_distribution<int> gap(rate / 5, rate * 2 / 5);
    // Starts half a second in and keeps the end clear too: a chirp must begin before 307,200
    // samples, or 6.4 s.
    for (int at = rate / 2; at + rate / 10 < rate * 7 - rate / 2; at += gap(random)) {
        const int length = rate * 30 / 1000;
        for (int i = 0; i < length; ++i) {
            const double t = double(i) / rate;
            const double sweep = 300 + (3000 - 300) * t / 0.03;
            // Half a sine wave, zero at both ends of the chirp, so it fades in and out without a
            // click. The peak of 12,000 stays well inside the 16-bit range.
            const double window = std::sin(std::numbers::pi * i / length);
            (*samples)[static_cast<size_t>(at) + static_cast<size_t>(i)]
                = qint16(12000 * window * std::sin(2 * std::numbers::pi * sweep * t));
        }
    }
    const QString path = dir.filePath(u"chirps.wav"_s);
    QFile file(path);
    // An empty path reports that the file could not be opened; the samples are filled in all the
    // same.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const quint32 bytes = quint32(samples->size() * 2);
    // Numbers are written in the machine's own byte order, which matches WAV on a little-endian
    // machine.
    auto put32 = [&](quint32 value) { file.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [&](quint16 value) { file.write(reinterpret_cast<const char*>(&value), 2); };
    file.write("RIFF");
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. With 672,000 bytes of samples it is 672,036.
    put32(36 + bytes);
    file.write("WAVEfmt ");
    // A 16-byte format chunk: PCM, one channel, 48,000 samples a second, 96,000 bytes a second, 2
    // bytes a frame, 16 bits a sample.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    file.write("data");
    put32(bytes);
    file.write(reinterpret_cast<const char*>(samples->data()), bytes);
    return path;
}

// True only when the command ends with code 0 within 10 s. For load-module the output is the new
// module's index, trimmed of its newline so that it can be passed back to unload-module.
bool pactl(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(u"pactl"_s, arguments);
    const bool done = process.waitForFinished(10000) && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return done;
}

// Takes its arguments by value because a coroutine outlives the full expression that starts it.
// The flag is only a pointer, so the caller must keep it alive while this runs. It is set after
// both the connection and the microphone have succeeded.
QCoro::Task<> joinAndSpeak(std::shared_ptr<room::LiveKitRoom> media, QString url, QString token, bool* done)
{
    try {
        co_await media->connect(url, token);
        co_await media->setMicrophone(true);
        *done = true;
    } catch (const std::exception&) {
        // *done stays false: the caller reports it
    }
}

// One hop: Sam's microphone to a listener's speaker through the server.
void mouthToEar(World& world)
{
    const QString room = u"bench-hop"_s;
    // No partner, so no scripted speech mixes with the chirps and the call stays in its waiting
    // phase, which is what the next wait looks for.
    world.scriptJoin(room, u"sam-rivera"_s, false);
    const auto model = world.call(room);
    model->startNow();
    if (!waitUntil([&] { return model->phaseKind() == CallModel::PhaseKind::Waiting; }, 20s)) {
        row(u"mouth-to-ear, one hop"_s, u"failed"_s, u"Sam did not join"_s);
        return;
    }
    // The listener: a second media room of the same language, its own microphone on.
    standin::RoomJoin::Grant grant;
    grant.room = room;
    grant.identity = u"listener"_s;
    grant.metadata = { { u"lang"_s, u"en"_s } };
    const auto listener = room::LiveKitRoom::create();
    bool joined = false;
    // Runs on while the wait below turns the event loop. A failed connection throws nothing here;
    // it shows as the flag still being false after 20 s.
    auto joining = joinAndSpeak(listener, world.server.url().toString(), standin::RoomJoin::token(grant), &joined);
    if (!waitUntil([&] { return joined; }, 20s)) {
        row(u"mouth-to-ear, one hop"_s, u"failed"_s, u"the listener did not join"_s);
        return;
    }
    // Chirps sent before the listener has subscribed to a track would not reach it.
    waitUntil(
        [&] { return world.server.participant(room, u"listener"_s).value(u"subscriptions"_s).toArray().size() >= 1; },
        10s);
    // What goes into the microphone on the left, what comes out of the speakers on the right.
    QByteArray probe, left, right;
    // Both signals are recorded as two channels of one sink, so they share one clock and only the
    // delay between them remains. The index that pactl prints is kept for unloading.
    pactl({ u"load-module"_s, u"module-null-sink"_s, u"sink_name=kirun_probe"_s, u"channels=2"_s,
              u"channel_map=front-left,front-right"_s },
        &probe);
    pactl({ u"load-module"_s, u"module-loopback"_s, u"source=kirun_speakers.monitor"_s, u"sink=kirun_probe"_s,
              u"channels=1"_s, u"channel_map=front-left"_s, u"latency_msec=20"_s },
        &left);
    // The same latency as the other loopback, so the delay the two add cancels out in the
    // difference.
    pactl({ u"load-module"_s, u"module-loopback"_s, u"source=kirun_null.monitor"_s, u"sink=kirun_probe"_s,
              u"channels=1"_s, u"channel_map=front-right"_s, u"latency_msec=20"_s },
        &right);
    QProcess recorder;
    recorder.start(
        u"parec"_s, { u"--device=kirun_probe.monitor"_s, u"--format=s16le"_s, u"--rate=48000"_s, u"--channels=2"_s });
    recorder.waitForStarted();
    // Lets the loopbacks and the recorder settle before the first chirp.
    spin(1s);
    std::vector<qint16> train;
    const QString wav = chirpTrain(world.sounds, &train);
    const auto player = TestSound::playIntoMicrophone(wav);
    waitUntil([&] { return player->state() == QProcess::NotRunning; }, 20s);
    // Leaves room for the last chirps to arrive; the search below allows for up to a second of
    // delay.
    spin(2s);
    // parec records until it is stopped, and raw samples have no header or trailer to complete, so
    // what has been captured stays readable.
    recorder.kill();
    recorder.waitForFinished();
    const QByteArray recorded = recorder.readAllStandardOutput();
    // The two loopbacks go before the sink that they feed.
    for (const QByteArray& module : { right, left, probe })
        pactl({ u"unload-module"_s, QString::fromLatin1(module) });
    run(model->leave());
    run(listener->leave());

    // A frame is two 16-bit samples, 4 bytes; an incomplete frame at the end drops out of the
    // division.
    const qsizetype frames = recorded.size() / 4;
    const auto* samples = reinterpret_cast<const qint16*>(recorded.constData());
    std::vector<double> mouth(static_cast<size_t>(frames));
    std::vector<double> ear(static_cast<size_t>(frames));
    for (qsizetype i = 0; i < frames; ++i) {
        // Samples alternate between the channels: for frame i the left one is at 2i and the right
        // one at 2i + 1.
        mouth[size_t(i)] = samples[2 * i];
        ear[size_t(i)] = samples[2 * i + 1];
    }
    // Cross-correlation over lags of 0 to 1 s, in steps of 0.25 ms.
    double best = 0;
    // Stays -1 unless some lag gives a sum above zero, so a silent recording is reported as having
    // no correlation.
    qsizetype bestLag = -1;
    // Only delays from zero up are tried, since the sound cannot be heard before it is made.
    for (qsizetype lag = 0; lag < 48000; lag += 12) {
        double sum = 0;
        // Every fourth sample is enough for the sum and cuts the work to a quarter. The bound
        // keeps the delayed index inside the recording, so longer lags sum slightly fewer terms.
        for (qsizetype i = 0; i + lag < frames; i += 4)
            sum += mouth[size_t(i)] * ear[size_t(i + lag)];
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    // There are 48 frames in a millisecond: a lag of 5,760 frames prints as 120.0.
    row(u"mouth-to-ear, one hop"_s, u"ms (chirp train, xcorr peak)"_s,
        bestLag < 0 ? u"no correlation"_s : QString::number(double(bestLag) / 48.0, 'f', 1));
}

// The idle signed-in shell, then the call window in a live call, each for a while.
void cpuAndMemory(World& world, int soakMinutes)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    // The shell gets a plain QML object as its app, already signed in and at home, so the idle
    // figure includes no work of a real app model behind it.
    engine.loadData(R"(
        import QtQuick
        import Kirun
        Window {
            width: 1180; height: 800; visible: true; color: "#ffffff"
            QtObject {
                id: account
                property string phase: "home"
                property var user: ({ name: "Sam Rivera", email: "sam@example.com", photoUrl: "",
                                      uiLang: "en", onboarded: true })
                property string choosingLanguage: ""
                property string pendingRoom: ""
                property string homeRoom: ""
                property string homeNick: ""
                function start() {}
                function signOut() {}
                function callsChanged() {}
            }
            RootView { anchors.fill: parent; app: account; language: ShellLanguage {} }
        })");
    // Loading and first drawing are over before the idle measurement starts.
    spin(3s);
    // Returns the CPU used as a percentage of one core: 1.5 CPU seconds in 20 s of wall time give
    // 7.5, and several busy threads can pass 100. It divides by the time that really passed,
    // because the last half-second turn may overrun the span. The optional callback runs after
    // each turn.
    const auto measure = [](std::chrono::seconds span, const std::function<void()>& during = {}) {
        const double cpu = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < qint64(std::chrono::milliseconds(span).count())) {
            spin(500ms);
            if (during)
                during();
        }
        return 100.0 * (cpuSeconds() - cpu) / (double(wall.elapsed()) / 1000.0);
    };
    const double idle = measure(20s);
    // Deletion waits for the event loop, so the turn after it is needed to remove the shell;
    // otherwise its window would add to the call's figure.
    engine.rootObjects().value(0)->deleteLater();
    spin(500ms);

    // The call window in the same size, through a call with Lea.
    class Maker : public app::CallMaker
    {
    public:
        // Keeps a reference to the world, which must outlive it.
        explicit Maker(World& world)
            : m_world(world)
        { }
        AppModel& app() override { return *m_world.app; }
        QCoro::Task<Parts> parts() override
        {
            // Each request gets a new media room and permission; the install id stays the same.
            co_return Parts { room::LiveKitRoom::create(), std::make_shared<AllowedMic>(), u"install-1"_s };
        }
        LocalHistory* history() override { return LocalHistory::forAccount(samID, m_world.folder.path()); }

    private:
        World& m_world;
    } maker(world);
    // Must be in place before the view is loaded, since the view's call asks for it.
    world.scriptJoin(u"bench-window"_s, u"sam-rivera"_s, true);
    QQmlApplicationEngine callEngine;
    callEngine.addImportPath(u"qrc:/qt/qml"_s);
    // Has to come before loadData, as initial properties are applied while the root object is
    // created. The maker is declared before this engine and so outlives the view that uses it.
    callEngine.setInitialProperties({ { u"maker"_s, QVariant::fromValue<QObject*>(&maker) } });
    callEngine.loadData(R"(
        import QtQuick
        import Kirun.Call
        Window {
            property alias maker: view.maker
            width: 1180; height: 800; visible: true
            CallView { id: view; anchors.fill: parent; roomID: "bench-window" }
        })");
    // The call counts as running once the server lists exactly one subscription for Sam.
    if (!waitUntil(
            [&] {
                return world.server.participant(u"bench-window"_s, u"sam-rivera"_s)
                           .value(u"subscriptions"_s)
                           .toArray()
                           .size()
                    == 1;
            },
            30s)) {
        // Leaves before either CPU row is printed, so the idle figure is dropped too.
        row(u"CPU"_s, u"failed"_s, u"the call did not start"_s);
        return;
    }
    // Sam answers every few seconds; Lea answers each translated line.
    const QString wav = TestSound::speech(world.sounds, u"Good morning, it is sunny here today."_s);
    std::unique_ptr<QProcess> player;
    QElapsedTimer sinceSpoke;
    sinceSpoke.start();
    // Polled every half second; plays the line again once the last playing has ended and more than
    // 8 s have passed since it began. The clock starts before the 3 s pause, so in the 20 s window
    // Sam first speaks about 5 s in. The old player is replaced only when it no longer runs.
    const auto talk = [&] {
        if ((!player || player->state() == QProcess::NotRunning) && sinceSpoke.elapsed() > 8000) {
            player = TestSound::playIntoMicrophone(wav);
            sinceSpoke.restart();
        }
    };
    spin(3s);
    const double calling = measure(20s, talk);
    row(u"CPU, idle signed-in window"_s, u"% of one core (20 s)"_s, QString::number(idle, 'f', 1));
    row(u"CPU, call window in a live call"_s, u"% of one core (20 s)"_s, QString::number(calling, 'f', 1));

    // Zero and negative lengths stop here, as does an argument that is no number, which toInt
    // turns into 0.
    if (soakMinutes <= 0)
        return;
    std::vector<qint64> samples;
    QElapsedTimer soak;
    soak.start();
    // Widened before multiplying, so a long soak can't overflow an int.
    while (soak.elapsed() < qint64(soakMinutes) * 60000) {
        // Used only for its 10 s of waiting with talk; the percentage is ignored. One sample
        // follows each, so 10 minutes give about 60.
        measure(10s, talk);
        samples.push_back(residentKiB());
    }
    // From the end of the first minute (the call has warmed up) to the end.
    const qint64 first = samples.size() > 6 ? samples[5] : samples.front();
    const qint64 last = samples.back();
    // Taken over all samples, the warm-up minute included, so it may lie above both other figures.
    const qint64 peak = *std::max_element(samples.begin(), samples.end());
    row(u"RSS over a %1-minute call"_s.arg(soakMinutes), u"MiB at 1 min / end / peak"_s,
        u"%1 / %2 / %3"_s.arg(double(first) / 1024.0, 0, 'f', 1)
            .arg(double(last) / 1024.0, 0, 'f', 1)
            .arg(double(peak) / 1024.0, 0, 'f', 1));
    // Relative to the first figure: from 200 to 210 MiB is 5.0, and a shrinking process gives a
    // negative number.
    row(u"RSS growth after the first minute"_s, u"%"_s,
        QString::number(100.0 * double(last - first) / double(first), 'f', 1));
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while the application object is constructed, so the default
    // must be set before that; a value from outside wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The style has to be chosen before any QML that uses Quick Controls is loaded.
    QQuickStyle::setStyle(u"Basic"_s);
    app::loadFonts();
    int soakMinutes = 10;
    const QStringList arguments = QCoreApplication::arguments();
    // A flag without a value after it is ignored and the 10 minutes stay.
    if (const qsizetype at = arguments.indexOf(u"--soak-minutes"_s); at >= 0 && at + 1 < arguments.size())
        soakMinutes = arguments[at + 1].toInt();
    // Leaves with 77 here, which a caller can tell apart from the 1 of the failures below.
    if (qEnvironmentVariableIsEmpty("KIRUN_PRIVATE_NETWORK")) {
        out() << "realcall-bench: run it in tests/roomserver/in-private-network (as root)" << Qt::endl;
        return 77;
    }
    if (!TestSound::available()) {
        out() << "realcall-bench: no sound server: run it inside scripts/test-session" << Qt::endl;
        return 1;
    }
    World world;
    if (const QString problem = world.start(); !problem.isEmpty()) {
        out() << "realcall-bench: " << problem << Qt::endl;
        return 1;
    }
    out() << Qt::endl;
    // The three parts share one world but use differently named rooms, so their join answers don't
    // collide. A part that fails prints a row and returns, so the next ones still run and the exit
    // code stays 0.
    joinToTranslation(world);
    mouthToEar(world);
    cpuAndMemory(world, soakMinutes);
    return 0;
}
