#include "KIRUN/room/AudioPath.h"

#include "KIRUN/room/FfiLibrary.h"
#include "KIRUN/room/LiveKitRoom.h"
#include "KIRUN/room/MicrophoneFeed.h"
#include "KIRUN/room/VoiceProcessing.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QElapsedTimer>
#include <QHash>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace kirun::room {

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace {

using namespace callAudio;

// Work goes to the audio thread through Qt's queued calls, under a lock that
// ThreadSanitizer cannot see (Qt is not built with it): the handover is told
// to it here. Nothing in other builds.
[[maybe_unused]] char handover;
void handOver()
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(&handover);
#endif
}
void takeOver()
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(&handover);
#endif
}
constexpr qsizetype maxQueuedSamples = sampleRate / 2; // a late stream never grows without end
constexpr qint64 maxCatchUpFrames = 20;

QAudioFormat callFormat()
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

class AudioWorker : public QObject
{
    Q_OBJECT

public:
    AudioWorker(LiveKitRoom& room, std::shared_ptr<FfiChannel> channel, quint64 source)
        : m_room(room)
        , m_channel(std::move(channel))
        , m_source(source)
    { }

    ~AudioWorker() override
    {
        takeOver();
        if (m_capture)
            m_capture->suspend(); // see stopCapture
    }

    // The calls below come from the thread that made the path.
    Q_INVOKABLE void setUp()
    {
        takeOver();
        m_processing = std::make_unique<VoiceProcessing>(m_channel);
        m_feed = std::make_unique<MicrophoneFeed>(m_channel, m_source, m_processing.get(),
            [this](const qint16* samples, qsizetype count) { m_room.addMicrophoneFrame(samples, count); });

        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (!output.isNull()) {
            m_sink = new QAudioSink(output, callFormat(), this);
            m_sink->setBufferSize(frameBytes * 10); // room for a late tick's frames
            m_speaker = m_sink->start();
        }
        m_mixTimer = new QTimer(this);
        m_mixTimer->setTimerType(Qt::PreciseTimer);
        connect(m_mixTimer, &QTimer::timeout, this, &AudioWorker::mix);
        m_mixTimer->start(10);
    }

    Q_INVOKABLE void startCapture()
    {
        takeOver();
        if (m_capture) {
            m_capture->resume();
            return;
        }
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull()) {
            qCWarning(kirunRoom) << "no microphone to capture from";
            return;
        }
        m_capture = new QAudioSource(input, callFormat(), this);
        m_capture->setBufferSize(frameBytes * 4);
        m_microphone = m_capture->start();
        if (m_microphone)
            connect(m_microphone, &QIODevice::readyRead, this, &AudioWorker::captured);
    }

    // Muting pauses the capture rather than closing it: Qt 6.4's PulseAudio
    // source can crash when it is destroyed in the middle of a call.
    Q_INVOKABLE void stopCapture()
    {
        takeOver();
        if (!m_capture)
            return;
        m_capture->suspend();
        if (m_microphone)
            m_microphone->readAll(); // what was heard before the pause is not sent after it
        m_feed->clear();
    }

    void play(quint64 stream, const qint16* samples, qsizetype count)
    {
        const std::lock_guard guard(m_queueLock);
        std::deque<qint16>& queue = m_queues[stream];
        queue.insert(queue.end(), samples, samples + count);
        while (qsizetype(queue.size()) > maxQueuedSamples)
            queue.pop_front();
    }

    void forget(quint64 stream)
    {
        const std::lock_guard guard(m_queueLock);
        m_queues.remove(stream);
    }

private:
    // The speaker keeps time with the clock, not with the timer: a late tick
    // (a busy machine) mixes every frame it owes, so what arrived is played
    // rather than dropped from a full queue, and the far end keeps pace with
    // the microphone.
    void mix()
    {
        if (!m_clock.isValid())
            m_clock.start();
        const qint64 owed = m_clock.elapsed() / 10 - m_mixed;
        // After a long stall the frames are dropped, not rushed.
        if (owed > maxCatchUpFrames)
            m_mixed += owed - maxCatchUpFrames;
        while (m_mixed < m_clock.elapsed() / 10) {
            ++m_mixed;
            mixFrame();
        }
    }

    // One 10 ms frame of the speaker: the streams summed, clipped, played,
    // and handed to the echo canceller as what the room can hear back.
    void mixFrame()
    {
        std::vector<qint32> sum(size_t(frameSamples), 0);
        bool any = false;
        {
            const std::lock_guard guard(m_queueLock);
            for (auto& queue : m_queues) {
                const qsizetype take = std::min<qsizetype>(frameSamples, qsizetype(queue.size()));
                for (qsizetype i = 0; i < take; ++i)
                    sum[size_t(i)] += queue[size_t(i)];
                queue.erase(queue.begin(), queue.begin() + take);
                any = any || take > 0;
            }
        }
        if (!any)
            return;
        for (qsizetype i = 0; i < frameSamples; ++i)
            m_farEnd[size_t(i)] = qint16(std::clamp<qint32>(sum[size_t(i)], -32768, 32767));
        m_processing->farEnd(m_farEnd.data());
        if (m_speaker)
            m_speaker->write(reinterpret_cast<const char*>(m_farEnd.data()), frameBytes);
    }

    void captured()
    {
        const QByteArray bytes = m_microphone->readAll();
        m_feed->append(bytes.constData(), bytes.size());
    }

    LiveKitRoom& m_room;
    std::shared_ptr<FfiChannel> m_channel;
    quint64 m_source;
    std::unique_ptr<VoiceProcessing> m_processing;
    std::unique_ptr<MicrophoneFeed> m_feed;
    QAudioSource* m_capture = nullptr;
    QIODevice* m_microphone = nullptr;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_speaker = nullptr;
    QTimer* m_mixTimer = nullptr;
    QElapsedTimer m_clock;
    qint64 m_mixed = 0; // frames mixed since the clock started
    std::vector<qint16> m_farEnd = std::vector<qint16>(size_t(frameSamples));
    std::mutex m_queueLock;
    QHash<quint64, std::deque<qint16>> m_queues;
};

AudioPath::AudioPath(LiveKitRoom& room, std::shared_ptr<FfiChannel> channel, quint64 source)
    : m_worker(new AudioWorker(room, std::move(channel), source))
{
    m_thread.setObjectName(QStringLiteral("kirun-audio"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    handOver();
    QMetaObject::invokeMethod(m_worker, "setUp", Qt::QueuedConnection);
}

AudioPath::~AudioPath()
{
    // The devices and timers go on the thread that made them: a thread that
    // finishes deletes what was left to it first.
    handOver();
    m_worker->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

void AudioPath::startCapture()
{
    handOver();
    QMetaObject::invokeMethod(m_worker, "startCapture", Qt::QueuedConnection);
}

void AudioPath::stopCapture()
{
    handOver();
    QMetaObject::invokeMethod(m_worker, "stopCapture", Qt::QueuedConnection);
}

void AudioPath::play(quint64 stream, const qint16* samples, qsizetype count)
{
    m_worker->play(stream, samples, count);
}

void AudioPath::forgetStream(quint64 stream)
{
    m_worker->forget(stream);
}

} // namespace kirun::room

#include "AudioPath.moc"
