// The microphone path into the real LiveKit library, and the memory of a
// long call.
//
// BM_MicrophoneFrame: one 10 ms frame (48 kHz mono) from the capture buffer
// into the library's native source (copy, voice processing, submission),
// against a memcpy of the same frame; `frame_over_memcpy` is the ratio and
// `share_of_10ms` the part of the frame's own duration it takes. The library
// paces a source in real time, so what is timed is the submission.
//
// BM_SimulatedCall: a call played in real time for KIRUN_CALL_SECONDS
// (default 120) seconds: a spoken WAV looped through the microphone path
// into a published-style local track, the track's stream mixed back as the
// speaker (and the echo canceller's far end), levels every 100 ms and a
// transcript delta every 200 ms into the call model. `rss_growth_pct` is the
// peak resident memory after the first minute over the resident memory at
// the first minute.
#include "AlternatingRatio.h"
#include "KIRUN/room/AudioPath.h"
#include "KIRUN/room/FfiLibrary.h"
#include "KIRUN/room/LiveKitRoom.h"
#include "KIRUN/room/MicrophoneFeed.h"
#include "KIRUN/room/VoiceProcessing.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/call/CallMessage.h"
#include "KirunKit/call/CallModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "ffi.pb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

using namespace kirun;
namespace proto = livekit::proto;
namespace callAudio = room::callAudio;

// Turns one request into bytes, passes it through the channel and parses the answer before
// returning, so callers can read a handle id straight off the result. The partial form of
// serialising skips protobuf's check for required fields. A field that is absent from the answer
// reads as its default, which for a handle id is 0.
proto::FfiResponse send(room::FfiChannel& channel, const proto::FfiRequest& request)
{
    const QByteArray answer = channel.request(QByteArray::fromStdString(request.SerializePartialAsString()));
    proto::FfiResponse response;
    response.ParsePartialFromArray(answer.constData(), int(answer.size()));
    return response;
}

// A native source and its local track, as the room makes them for the microphone.
struct LocalTrack
{
    // Initialised before the constructor body runs, which needs it for both requests, and still
    // held in the destructor body, which needs it to give the handles back.
    std::shared_ptr<room::FfiChannel> channel = room::FfiLibrary::open();
    quint64 source = 0;
    quint64 track = 0;

    // The source has to be made first, because the track request names it by its handle id.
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
    // Gives the handles back in reverse order of creation: the track goes before the source that
    // feeds it.
    ~LocalTrack()
    {
        channel->dropHandle(track);
        channel->dropHandle(source);
    }
};

// Spoken English at the call's format (a tone when espeak-ng or sox is missing).
std::vector<qint16> speech()
{
    // The directory and both files vanish when this function returns, so the samples are read into
    // memory before that.
    QTemporaryDir dir;
    const QString spoken = dir.filePath(QStringLiteral("spoken.wav"));
    const QString raw = dir.filePath(QStringLiteral("speech.raw"));
    // True only when the program ends within 30 seconds with exit code 0. A program that is not
    // installed gives an empty path, fails to start and so counts as false, which leads to the
    // tone below.
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(QStandardPaths::findExecutable(program), arguments);
        return process.waitForFinished(30000) && process.exitCode() == 0;
    };
    std::vector<qint16> samples;
    // The second program runs only if the first one succeeded. It turns the WAV into headerless 48
    // kHz mono signed 16-bit samples, so the file can be copied into the vector without any
    // parsing.
    if (run(QStringLiteral("espeak-ng"),
            { QStringLiteral("-w"), spoken,
                QStringLiteral("Good morning, and thank you for joining the call today. Let us talk about the "
                               "schedule for next week and the translation of the contract.") })
        && run(QStringLiteral("sox"),
            { spoken, QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("1"),
                QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed-integer"),
                QStringLiteral("-t"), QStringLiteral("raw"), raw })) {
        QFile file(raw);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // Whole samples only: an odd last byte is cut off by the division, and the copy is
            // bounded by the resized vector rather than by the file.
            samples.resize(size_t(bytes.size()) / sizeof(qint16));
            std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
        }
    }
    // Less than one second of speech, including none at all, is replaced entirely by four seconds
    // of a 220 Hz tone. That makes 880 whole cycles, so the tone has no jump where it loops. The
    // minimum also means callers can rely on at least one full frame.
    if (samples.size() < size_t(callAudio::sampleRate)) {
        samples.resize(size_t(callAudio::sampleRate) * 4);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = qint16(6000 * std::sin(2 * std::numbers::pi * 220 * double(i) / callAudio::sampleRate));
    }
    return samples;
}

void BM_MicrophoneFrame(benchmark::State& state)
{
    // Declared before the processing and the feed, which use its channel and source. Destruction
    // runs in reverse, so both are gone before the handles are dropped.
    LocalTrack local;
    room::VoiceProcessing processing(local.channel);
    room::MicrophoneFeed feed(local.channel, local.source, &processing);
    const std::vector<qint16> voice = speech();
    // Counts whole frames, leaving out a shorter tail. Four seconds of tone at 480 samples per
    // frame give 400.
    const qsizetype frames = qsizetype(voice.size()) / callAudio::frameSamples;
    std::vector<char> copy(static_cast<size_t>(callAudio::frameBytes));
    qsizetype next = 0;
    QElapsedTimer clock;
    double frameNanoseconds = 0;
    qint64 counted = 0;
    bench::alternatingRatio(
        state, "frame_over_memcpy",
        [&] {
            std::memcpy(copy.data(), voice.data() + next * callAudio::frameSamples, size_t(callAudio::frameBytes));
            // Nothing reads the copy, so without these two barriers the compiler could remove the
            // memcpy and the ratio would have no baseline.
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        },
        [&] {
            clock.start();
            feed.append(
                reinterpret_cast<const char*>(voice.data() + next * callAudio::frameSamples), callAudio::frameBytes);
            // Read right after the append, so the counting and the step to the next frame stay out
            // of the figure.
            frameNanoseconds += double(clock.nsecsElapsed());
            ++counted;
            // Only the measured half moves on, and it runs after the baseline, so both halves of
            // an iteration handle the same frame.
            next = (next + 1) % frames;
        });
    // Mean nanoseconds per frame over the 10,000,000 ns that a frame lasts: a mean of 50,000 ns
    // gives 0.005.
    state.counters["share_of_10ms"] = counted ? frameNanoseconds / double(counted) / 1e7 : 0;
}
BENCHMARK(BM_MicrophoneFrame)->Unit(benchmark::kMicrosecond);

// Resident memory of the whole process, read from Linux's proc file system. A result of 0 means
// that no figure could be read.
qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For a line such as "VmRSS:   204800 kB", the label's six characters are cut, the padding
        // is trimmed and the first word, 204800, is converted.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// A room that is never joined: the simulation hands events to the model itself.
class IdleRoom : public CallRoom
{
public:
    QCoro::Task<> connect(QString, QString) override { co_return; }
    QCoro::Task<> setMicrophone(bool) override { co_return; }
    QCoro::Task<> leave() override { co_return; }
    std::shared_ptr<CallEventStream> events() override { return m_events; }

private:
    // This class puts nothing into the stream; it exists so that the model has something to listen
    // to.
    std::shared_ptr<CallEventStream> m_events = CallEventStream::create();
};

class GrantedMic : public MicPermission
{
public:
    QCoro::Task<bool> request() override { co_return true; }
};

// The local track's stream handed to the audio path as a subscribed stream.
class StreamToSpeaker
{
public:
    // The handler is in place before the stream is requested. Until the id is stored below,
    // m_stream is 0 and the handler passes over frames of other ids.
    StreamToSpeaker(quint64 track, room::AudioPath& path)
        : m_path(path)
    {
        m_channel->setEventHandler([this](const QByteArray& bytes) { onEvent(bytes); });
        proto::FfiRequest request;
        auto* stream = request.mutable_new_audio_stream();
        stream->set_track_handle(track);
        stream->set_type(proto::AUDIO_STREAM_NATIVE);
        stream->set_sample_rate(callAudio::sampleRate);
        stream->set_num_channels(1);
        const quint64 handle = send(*m_channel, request).new_audio_stream().stream().handle().id();
        // Taken only once the request has returned, so a handler call that arrives during the
        // request is not held up by this lock.
        const std::lock_guard guard(m_lock);
        m_stream = handle;
    }
    ~StreamToSpeaker()
    {
        // The handler captures this object, so it is cleared before the stream's handle and the
        // members go.
        m_channel->setEventHandler({});
        m_channel->dropHandle(m_stream);
    }

private:
    void onEvent(const QByteArray& bytes)
    {
        proto::FfiEvent event;
        if (!event.ParseFromArray(bytes.constData(), int(bytes.size())) || !event.has_audio_stream_event())
            return;
        const std::lock_guard guard(m_lock);
        const auto& audio = event.audio_stream_event();
        // The channel can carry events for other streams, and a stream also sends events without a
        // frame, such as its end. Both are passed over.
        if (audio.stream_handle() != m_stream || !audio.has_frame_received())
            return;
        const auto& frame = audio.frame_received().frame();
        // The event carries the address of the samples, not the samples themselves. They belong to
        // the library's frame, so they are played before the frame's handle is dropped. A null
        // address skips the playing but not the drop.
        if (const auto* samples = reinterpret_cast<const qint16*>(quintptr(frame.info().data_ptr())))
            m_path.play(m_stream, samples, qsizetype(frame.info().samples_per_channel()));
        m_channel->dropHandle(frame.handle().id());
    }

    room::AudioPath& m_path;
    std::shared_ptr<room::FfiChannel> m_channel = room::FfiLibrary::open();
    std::mutex m_lock;
    quint64 m_stream = 0;
};

void BM_SimulatedCall(benchmark::State& state)
{
    // An unset, non-numeric, zero or negative value falls back to 120.
    const int seconds = qEnvironmentVariableIntValue("KIRUN_CALL_SECONDS") > 0
        ? qEnvironmentVariableIntValue("KIRUN_CALL_SECONDS")
        : 120;
    const std::vector<qint16> voice = speech();
    for (auto _ : state) {
        AuthSession session(QUrl(QStringLiteral("http://127.0.0.1:9")), std::make_shared<MemoryTokenStore>());
        // The app takes the session and the model takes the app, so they are declared in this
        // order and destroyed in the reverse one.
        AppModel app(session);
        CallModel model(app, std::make_shared<IdleRoom>(), QStringLiteral("R1"), QStringLiteral("c1"),
            std::make_shared<GrantedMic>(), std::nullopt, false, nullptr);
        LocalTrack local;
        const auto levels
            = room::LiveKitRoom::create(room::FfiLibrary::open(), { .levelInterval = std::chrono::milliseconds(0) });
        QObject context;
        levels->events()->consume(&context, [&](const CallEvent& event) { model.handle(event); });
        {
            // Everything in this block is destroyed in reverse order at its end: the timer, the
            // feed, the processing, the speaker and then the path, to which the speaker holds a
            // reference. All of it happens before the event stream is cancelled and the track's
            // handles are dropped.
            room::AudioPath path(*levels, local.channel, local.source);
            StreamToSpeaker speaker(local.track, path);
            room::VoiceProcessing processing(local.channel);
            // The callback passes the feed's samples on to `levels`, so the microphone level
            // follows the same audio as the track.
            room::MicrophoneFeed feed(local.channel, local.source, &processing,
                [&](const qint16* samples, qsizetype count) { levels->addMicrophoneFrame(samples, count); });

            qsizetype position = 0;
            int ticks = 0;
            qint64 atFirstMinute = 0;
            qint64 peakAfter = 0;
            QTimer frames;
            // Each tick stands for 10 ms of call time in the counts below, so the timer asks for
            // millisecond accuracy.
            frames.setTimerType(Qt::PreciseTimer);
            QObject::connect(&frames, &QTimer::timeout, [&] {
                // Starts over as soon as a full frame no longer fits, which skips a shorter tail
                // instead of reading past the end.
                if (position + callAudio::frameSamples > qsizetype(voice.size()))
                    position = 0;
                feed.append(reinterpret_cast<const char*>(voice.data() + position), callAudio::frameBytes);
                position += callAudio::frameSamples;
                ++ticks;
                if (ticks % 10 == 0)
                    levels->sampleLevels();
                // Every 200 ms. The tick number makes each delta different, so tick 40 adds "
                // word40" and the transcript keeps growing as in a real call.
                if (ticks % 20 == 0) {
                    const QByteArray delta = R"({"type":"transcript","speaker":"","speaker_name":"Lea",)"
                                             R"("listener":"lea","kind":"original","delta":" word)"
                        + QByteArray::number(ticks) + R"("})";
                    // The bytes go through the message decoder, so its cost and memory are part of
                    // the call. A message that yields no event is not handed on.
                    if (const auto event
                        = CallMessage::receive(QStringLiteral("kirun"), QStringLiteral("kirun-translator"), delta))
                        model.handle(*event);
                }
                // Once a second. Tick 6000 is the 60-second mark and sets the reference; later
                // readings, from tick 6100 on, compete for the peak.
                if (ticks % 100 == 0) {
                    const qint64 now = residentKilobytes();
                    if (ticks == 6000)
                        atFirstMinute = now;
                    else if (ticks > 6000)
                        peakAfter = std::max(peakAfter, now);
                }
                if (ticks >= seconds * 100)
                    QCoreApplication::exit();
            });
            frames.start(10);
            // Blocks here while the timer drives the call, until the handler asks for the exit:
            // after 12,000 ticks with the default length.
            QCoreApplication::exec();
            state.counters["rss_first_minute_mb"] = double(atFirstMinute) / 1024;
            state.counters["rss_peak_after_mb"] = double(peakAfter) / 1024;
            // A reference of 200 MB and a peak of 210 MB give 5. The figure needs a call of at
            // least 61 seconds; one shorter than a minute has no reference and reports 0.
            state.counters["rss_growth_pct"]
                = atFirstMinute ? 100.0 * double(peakAfter - atFirstMinute) / double(atFirstMinute) : 0;
            state.counters["transcript_turns"] = double(model.feed().size());
        }
        // Ends the consumer while the model, which its callback captures by reference, still
        // exists.
        levels->events()->cancel();
    }
}
// One iteration is a whole call in real time, so the count is fixed rather than left to the
// library, which would otherwise choose it.
BENCHMARK(BM_SimulatedCall)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
