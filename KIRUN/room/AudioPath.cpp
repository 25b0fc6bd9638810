#include "KIRUN/room/AudioPath.h"

#include "KIRUN/room/FfiLibrary.h"
#include "KIRUN/room/LiveKitRoom.h"
#include "ffi.pb.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QHash>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace proto = livekit::proto;

namespace kirun::room {

namespace {

constexpr int sampleRate = 48000;
constexpr qsizetype frameSamples = sampleRate / 100; // 10 ms
constexpr qsizetype frameBytes = frameSamples * qsizetype(sizeof(qint16));
constexpr qsizetype maxQueuedSamples = sampleRate / 2; // a late stream never grows without end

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
public:
    AudioWorker(LiveKitRoom& room, std::shared_ptr<FfiChannel> channel, quint64 source)
        : m_room(room)
        , m_channel(std::move(channel))
        , m_source(source)
    { }

    ~AudioWorker() override
    {
        if (m_apm)
            m_channel->dropHandle(m_apm);
    }

    void setUp()
    {
        proto::FfiRequest request;
        auto* apm = request.mutable_new_apm();
        apm->set_echo_canceller_enabled(true);
        apm->set_gain_controller_enabled(false);
        apm->set_high_pass_filter_enabled(true);
        apm->set_noise_suppression_enabled(true);
        m_apm = send(request).new_apm().apm().handle().id();

        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (!output.isNull()) {
            m_sink = new QAudioSink(output, callFormat(), this);
            m_speaker = m_sink->start();
        }
        m_mixTimer = new QTimer(this);
        m_mixTimer->setTimerType(Qt::PreciseTimer);
        connect(m_mixTimer, &QTimer::timeout, this, &AudioWorker::mix);
        m_mixTimer->start(10);
    }

    void startCapture()
    {
        if (m_capture)
            return;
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

    void stopCapture()
    {
        if (!m_capture)
            return;
        m_capture->stop();
        delete m_capture;
        m_capture = nullptr;
        m_microphone = nullptr;
        m_pending.clear();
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
    proto::FfiResponse send(const proto::FfiRequest& request)
    {
        const QByteArray answer = m_channel->request(QByteArray::fromStdString(request.SerializePartialAsString()));
        proto::FfiResponse response;
        response.ParsePartialFromArray(answer.constData(), int(answer.size()));
        return response;
    }

    // One 10 ms frame of the speaker: the streams summed, clipped, played,
    // and handed to the echo canceller as what the room can hear back.
    void mix()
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
        if (m_apm) {
            proto::FfiRequest request;
            auto* reverse = request.mutable_apm_process_reverse_stream();
            reverse->set_apm_handle(m_apm);
            reverse->set_data_ptr(quintptr(m_farEnd.data()));
            reverse->set_size(quint32(frameBytes));
            reverse->set_sample_rate(sampleRate);
            reverse->set_num_channels(1);
            send(request);
        }
        if (m_speaker)
            m_speaker->write(reinterpret_cast<const char*>(m_farEnd.data()), frameBytes);
    }

    void captured()
    {
        m_pending.append(m_microphone->readAll());
        while (m_pending.size() >= frameBytes) {
            std::copy_n(reinterpret_cast<const qint16*>(m_pending.constData()), frameSamples, m_frame.data());
            m_pending.remove(0, frameBytes);
            submit();
        }
    }

    void submit()
    {
        if (m_apm) {
            proto::FfiRequest request;
            auto* process = request.mutable_apm_process_stream();
            process->set_apm_handle(m_apm);
            process->set_data_ptr(quintptr(m_frame.data()));
            process->set_size(quint32(frameBytes));
            process->set_sample_rate(sampleRate);
            process->set_num_channels(1);
            send(request);
        }
        proto::FfiRequest request;
        auto* capture = request.mutable_capture_audio_frame();
        capture->set_source_handle(m_source);
        auto* buffer = capture->mutable_buffer();
        buffer->set_data_ptr(quintptr(m_frame.data())); // copied by the library before it answers
        buffer->set_num_channels(1);
        buffer->set_sample_rate(sampleRate);
        buffer->set_samples_per_channel(quint32(frameSamples));
        send(request);
        m_room.addMicrophoneFrame(m_frame.data(), frameSamples);
    }

    LiveKitRoom& m_room;
    std::shared_ptr<FfiChannel> m_channel;
    quint64 m_source;
    quint64 m_apm = 0;
    QAudioSource* m_capture = nullptr;
    QIODevice* m_microphone = nullptr;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_speaker = nullptr;
    QTimer* m_mixTimer = nullptr;
    QByteArray m_pending;
    std::vector<qint16> m_frame = std::vector<qint16>(size_t(frameSamples));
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
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->setUp(); });
}

AudioPath::~AudioPath()
{
    // The devices and timers go on the thread that made them.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void AudioPath::startCapture()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->startCapture(); });
}

void AudioPath::stopCapture()
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->stopCapture(); });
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
