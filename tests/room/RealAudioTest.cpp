// The audio path against the real library, and against the test session's
// sound server: a spoken sentence played into the test microphone comes back
// out of the published track; the voice processing takes out echo and noise.
#include "KIRUN/room/AudioPath.h"
#include "KIRUN/room/FfiLibrary.h"
#include "KIRUN/room/LiveKitRoom.h"
#include "KIRUN/room/MicrophoneFeed.h"
#include "KIRUN/room/VoiceProcessing.h"
#include "Wait.h"
#include "ffi.pb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <random>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
namespace proto = livekit::proto;
namespace callAudio = room::callAudio;

namespace {

// The sink the test session's only microphone listens to.
const QString microphoneFeed = u"kirun_speakers"_s;

proto::FfiResponse send(room::FfiChannel& channel, const proto::FfiRequest& request)
{
    const QByteArray answer = channel.request(QByteArray::fromStdString(request.SerializePartialAsString()));
    proto::FfiResponse response;
    response.ParsePartialFromArray(answer.constData(), int(answer.size()));
    return response;
}

double rms(const qint16* samples, qsizetype count)
{
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return count ? std::sqrt(sum / double(count)) / 32768.0 : 0.0;
}

// A native source and its local track, as the room makes them for the microphone.
struct LocalTrack
{
    std::shared_ptr<room::FfiChannel> channel = room::FfiLibrary::open();
    quint64 source = 0;
    quint64 track = 0;

    LocalTrack()
    {
        proto::FfiRequest newSource;
        newSource.mutable_new_audio_source()->set_type(proto::AUDIO_SOURCE_NATIVE);
        newSource.mutable_new_audio_source()->set_sample_rate(callAudio::sampleRate);
        newSource.mutable_new_audio_source()->set_num_channels(1);
        source = send(*channel, newSource).new_audio_source().source().handle().id();
        proto::FfiRequest newTrack;
        newTrack.mutable_create_audio_track()->set_name("microphone");
        newTrack.mutable_create_audio_track()->set_source_handle(source);
        track = send(*channel, newTrack).create_audio_track().track().handle().id();
    }
    ~LocalTrack()
    {
        channel->dropHandle(track);
        channel->dropHandle(source);
    }
};

// The samples an audio stream over a track hands out, gathered on the
// library's threads through a channel of its own.
class StreamRecorder
{
public:
    explicit StreamRecorder(quint64 track)
    {
        m_channel->setEventHandler([this](const QByteArray& bytes) { onEvent(bytes); });
        proto::FfiRequest request;
        auto* stream = request.mutable_new_audio_stream();
        stream->set_track_handle(track);
        stream->set_type(proto::AUDIO_STREAM_NATIVE);
        stream->set_sample_rate(callAudio::sampleRate);
        stream->set_num_channels(1);
        const quint64 handle = send(*m_channel, request).new_audio_stream().stream().handle().id();
        const std::lock_guard guard(m_lock);
        m_stream = handle;
    }
    ~StreamRecorder()
    {
        m_channel->setEventHandler({});
        m_channel->dropHandle(m_stream);
    }

    quint64 stream() const { return m_stream; }
    std::vector<qint16> take()
    {
        const std::lock_guard guard(m_lock);
        return std::exchange(m_samples, {});
    }

private:
    void onEvent(const QByteArray& bytes)
    {
        proto::FfiEvent event;
        if (!event.ParseFromArray(bytes.constData(), int(bytes.size())) || !event.has_audio_stream_event())
            return;
        const std::lock_guard guard(m_lock);
        const auto& audio = event.audio_stream_event();
        if (audio.stream_handle() != m_stream || !audio.has_frame_received())
            return;
        const auto& frame = audio.frame_received().frame();
        const auto* samples = reinterpret_cast<const qint16*>(quintptr(frame.info().data_ptr()));
        const qsizetype count = qsizetype(frame.info().samples_per_channel()) * frame.info().num_channels();
        if (samples)
            m_samples.insert(m_samples.end(), samples, samples + count);
        m_channel->dropHandle(frame.handle().id());
    }

    std::shared_ptr<room::FfiChannel> m_channel = room::FfiLibrary::open();
    std::mutex m_lock;
    quint64 m_stream = 0;
    std::vector<qint16> m_samples;
};

bool runTool(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(path.isEmpty()) << program.toStdString() << " is missing: run scripts/setup";
    QProcess process;
    process.start(path, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A few seconds of synthetic speech at the call's format, as a WAV file and as samples.
struct Speech
{
    QTemporaryDir dir;
    QString wav = dir.filePath(u"speech.wav"_s);
    std::vector<qint16> samples;

    Speech()
    {
        const QString spoken = dir.filePath(u"spoken.wav"_s);
        const QString raw = dir.filePath(u"speech.raw"_s);
        const QStringList format { u"-r"_s, u"48000"_s, u"-c"_s, u"1"_s, u"-b"_s, u"16"_s, u"-e"_s,
            u"signed-integer"_s };
        if (!runTool(u"espeak-ng"_s,
                { u"-w"_s, spoken,
                    u"Good morning, and thank you for joining the call today. Let us talk about the schedule "
                    "for next week and the translation of the contract."_s })
            || !runTool(u"sox"_s, QStringList { spoken } + format + QStringList { wav })
            || !runTool(u"sox"_s, QStringList { spoken } + format + QStringList { u"-t"_s, u"raw"_s, raw }))
            return;
        QFile file(raw);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        samples.resize(size_t(bytes.size()) / sizeof(qint16));
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
    }
};

TEST(RealAudio, AStreamOverTheLocalTrackReturnsItsFrames)
{
    LocalTrack local;
    ASSERT_NE(local.track, 0u);
    StreamRecorder recorder(local.track);
    ASSERT_NE(recorder.stream(), 0u);

    // A 440 Hz tone at a quarter of full scale, fed in real time as the microphone would.
    room::MicrophoneFeed feed(local.channel, local.source, nullptr);
    std::vector<qint16> tone(static_cast<size_t>(callAudio::frameSamples));
    qint64 sample = 0;
    for (int frame = 0; frame < 100; ++frame) {
        for (qint16& value : tone)
            value = qint16(8192 * std::sin(2 * std::numbers::pi * 440 * double(sample++) / callAudio::sampleRate));
        feed.append(reinterpret_cast<const char*>(tone.data()), callAudio::frameBytes);
        test::spin(10ms);
    }
    std::vector<qint16> heard;
    test::waitUntil(
        [&] {
            const auto more = recorder.take();
            heard.insert(heard.end(), more.begin(), more.end());
            return heard.size() >= size_t(callAudio::sampleRate / 2);
        },
        5s);
    ASSERT_GE(heard.size(), size_t(callAudio::sampleRate / 2));
    // The tone's level comes back: a quarter of full scale is an RMS of 0.177.
    const size_t tail = size_t(callAudio::sampleRate / 4);
    EXPECT_NEAR(rms(heard.data() + heard.size() - tail, qsizetype(tail)), 0.177, 0.03);
}

// The last owner of a room may let go of it on one of the library's threads,
// in the middle of a delivery: the room's channel then leaves the library's
// list, which must not wait for the delivery that is under way.
TEST(RealAudio, ARoomLetGoOfWhileTheLibraryDeliversDoesNotFreezeIt)
{
    LocalTrack local;
    // Shared with the handler, which a delivery under way may still run.
    struct Shared
    {
        std::shared_ptr<room::LiveKitRoom> room;
        std::once_flag once;
        std::atomic<bool> released = false;
    };
    const auto shared = std::make_shared<Shared>();
    shared->room = room::LiveKitRoom::create(room::FfiLibrary::open(), { .levelInterval = 0ms, .audio = false });
    const std::shared_ptr<room::FfiChannel> watcher = room::FfiLibrary::open();
    watcher->setEventHandler([shared](const QByteArray&) {
        std::call_once(shared->once, [&] {
            shared->room.reset(); // the last owner, on the library's thread
            shared->released = true;
        });
    });
    std::atomic<bool>& released = shared->released;
    StreamRecorder recorder(local.track);
    room::MicrophoneFeed feed(local.channel, local.source, nullptr);
    std::vector<qint16> silence(static_cast<size_t>(callAudio::frameSamples), 0);
    for (int frame = 0; frame < 50 && !released; ++frame) {
        feed.append(reinterpret_cast<const char*>(silence.data()), callAudio::frameBytes);
        test::spin(10ms);
    }
    if (!test::waitUntil([&] { return released.load(); }, 5s)) {
        // The frozen thread holds the lock every channel needs to go: the
        // test cannot even clean up.
        std::fprintf(stderr, "FAILED: the library's thread froze when the room was let go on it\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    watcher->setEventHandler({});
}

// Echo: the far end is the speech, the microphone hears it 60 ms later at
// half gain. Noise: the microphone hears white noise alone. Both must come
// out much quieter once the processing has had two seconds to adapt.
TEST(RealAudio, ProcessingTakesOutEchoAndNoise)
{
    Speech speech;
    ASSERT_GT(speech.samples.size(), size_t(4 * callAudio::sampleRate)) << "no speech from espeak-ng and sox";
    const qsizetype length = qsizetype(speech.samples.size());
    const qsizetype delay = callAudio::sampleRate * 60 / 1000;
    std::vector<qint16> echo(size_t(length), 0);
    for (qsizetype i = delay; i < length; ++i)
        echo[size_t(i)] = qint16(speech.samples[size_t(i - delay)] / 2);
    std::vector<qint16> noise(static_cast<size_t>(length));
    std::mt19937 random(16);
    std::uniform_int_distribution<int> uniform(-4000, 4000);
    for (qint16& value : noise)
        value = qint16(uniform(random));

    const struct
    {
        const char* name;
        const std::vector<qint16>* farEnd;
        const std::vector<qint16>& nearEnd;
        double atLeastDb;
    } rows[] = {
        { "echo", &speech.samples, echo, 20 },
        { "white noise", nullptr, noise, 10 },
    };
    for (const auto& row : rows) {
        room::VoiceProcessing processing(room::FfiLibrary::open());
        double before = 0, after = 0;
        std::vector<qint16> far(static_cast<size_t>(callAudio::frameSamples));
        std::vector<qint16> near(static_cast<size_t>(callAudio::frameSamples));
        for (qsizetype start = 0; start + callAudio::frameSamples <= length; start += callAudio::frameSamples) {
            if (row.farEnd) {
                std::copy_n(row.farEnd->begin() + start, callAudio::frameSamples, far.begin());
                processing.farEnd(far.data());
            }
            std::copy_n(row.nearEnd.begin() + start, callAudio::frameSamples, near.begin());
            const double in = rms(near.data(), callAudio::frameSamples);
            processing.nearEnd(near.data());
            if (start >= qint64 { 2 } * callAudio::sampleRate) {
                before += in * in;
                after += std::pow(rms(near.data(), callAudio::frameSamples), 2);
            }
        }
        const double reduction = 10 * std::log10(before / std::max(after, 1e-12));
        std::printf("%s: %.1f dB lower\n", row.name, reduction);
        EXPECT_GE(reduction, row.atLeastDb) << row.name;
    }
}

// The whole way out: the test microphone hears the spoken WAV, the audio path
// captures, processes and sends it into the source, and a stream over the
// track hands it back; the room's own level is up during speech only.
TEST(RealAudio, SpeechInTheMicrophoneComesBackOutOfTheTrack)
{
    if (!runTool(u"pactl"_s, { u"info"_s }))
        GTEST_FAIL() << "no sound server: run the tests with scripts/test";
    Speech speech;
    ASSERT_FALSE(speech.samples.empty()) << "no speech from espeak-ng and sox";

    LocalTrack local;
    StreamRecorder recorder(local.track);
    const auto room = room::LiveKitRoom::create(room::FfiLibrary::open(), { .levelInterval = 0ms, .audio = false });
    QObject context;
    std::vector<float> me;
    room->events()->consume(&context, [&](const CallEvent& event) {
        if (const auto* levels = std::get_if<call::Levels>(&event))
            me.push_back(levels->me);
    });
    // Levels every 100 ms for a while; the loudest `me` of them.
    const auto loudestMe = [&](std::chrono::milliseconds span, const std::function<bool()>& until = {}) {
        me.clear();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < span.count() && !(until && until())) {
            test::spin(100ms);
            room->sampleLevels();
        }
        test::waitUntil([&] { return room->events()->buffered() == 0; }, 1s);
        test::spin(5ms);
        return me.empty() ? -1.0f : *std::max_element(me.begin(), me.end());
    };

    room::AudioPath path(*room, local.channel, local.source);
    path.startCapture();
    const float silent = loudestMe(1s);
    EXPECT_GE(silent, 0.0f);
    EXPECT_LT(silent, 0.03f) << "the microphone is not silent before the speech";
    recorder.take();

    QProcess player;
    player.start(QStandardPaths::findExecutable(u"paplay"_s), { u"--device="_s + microphoneFeed, speech.wav });
    ASSERT_TRUE(player.waitForStarted());
    const float speaking = loudestMe(15s, [&] { return player.state() == QProcess::NotRunning; });
    EXPECT_TRUE(player.state() == QProcess::NotRunning && player.exitCode() == 0) << "paplay failed";
    EXPECT_GT(speaking, 0.03f);

    test::spin(300ms);
    const std::vector<qint16> heard = recorder.take();
    ASSERT_GT(heard.size(), size_t(callAudio::sampleRate)) << "the track's stream handed back too little";
    // The loudest 100 ms of what came back is speech, not silence.
    double loudest = 0;
    const qsizetype window = callAudio::sampleRate / 10;
    for (qsizetype start = 0; start + window <= qsizetype(heard.size()); start += window)
        loudest = std::max(loudest, rms(heard.data() + start, window));
    EXPECT_GT(loudest, 0.03);
    path.stopCapture();
}

} // namespace
