#include "MicrophoneCapture.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace kirun::voice {

namespace {

QAudioFormat captureFormat()
{
    QAudioFormat format;
    format.setSampleRate(MicrophoneCapture::sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

MicrophoneCapture::MicrophoneCapture() = default;

MicrophoneCapture::~MicrophoneCapture()
{
    end();
}

VoiceCaptureSeams MicrophoneCapture::seams()
{
    return {
        []() -> QCoro::Task<bool> { co_return !QMediaDevices::defaultAudioInput().isNull(); },
        []() -> std::unique_ptr<VoiceCapture> { return std::make_unique<MicrophoneCapture>(); },
    };
}

bool MicrophoneCapture::record(const QString& file, double maxSeconds)
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull() || !m_writer.open(file, sampleRate, bitRate))
        return false;
    m_file = file;
    m_maxSamples = qint64(maxSeconds * sampleRate);
    m_source = std::make_unique<QAudioSource>(device, captureFormat());
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        end();
        return false;
    }
    QObject::connect(m_input, &QIODevice::readyRead, m_input, [this] { readAvailable(); });
    // A microphone unplugged or a sound server gone ends the recording as
    // the limit does: the owner learns it from isRecording and keeps what
    // came. The recording is only marked here; the owner stops it.
    QObject::connect(m_source.get(), &QAudioSource::stateChanged, m_source.get(), [this](QAudio::State state) {
        if (state == QAudio::StoppedState || m_source->error() != QAudio::NoError)
            m_lost = true;
    });
    m_deviceID = device.id();
    m_lost = false;
    m_recording = true;
    return true;
}

void MicrophoneCapture::readAvailable()
{
    // Sound from wherever the stream was moved to is not the person's.
    if (!isRecording() || !m_input)
        return;
    const QByteArray bytes = m_input->readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    qsizetype count = bytes.size() / qsizetype(sizeof(qint16));
    // Nothing beyond the limit: the recording stops there by itself.
    count = qMin(count, qsizetype(m_maxSamples - m_samples));
    for (qsizetype i = 0; i < count; ++i) {
        const double value = samples[i] / 32768.0;
        m_squares += value * value;
    }
    m_squareCount += count;
    m_samples += count;
    if (!m_writer.write(samples, count) || m_samples >= m_maxSamples)
        end();
}

void MicrophoneCapture::end()
{
    // Reading the rest may reach the limit, which ends here again.
    if (m_ending)
        return;
    m_ending = true;
    if (m_source) {
        if (m_input)
            readAvailable();
        QObject::disconnect(m_source.get(), nullptr, nullptr, nullptr);
        m_source->stop();
        m_source.reset();
    }
    m_recording = false;
    m_writer.finish();
    m_ending = false;
}

void MicrophoneCapture::stop()
{
    end();
}

void MicrophoneCapture::deleteRecording()
{
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}

bool MicrophoneCapture::isRecording() const
{
    if (!m_recording || m_lost)
        return false;
    // The sound server moves a stream whose source went to another one (a
    // monitor of what plays, say) without a word to the stream: the device
    // leaving the list is the sign. The owner asks several times a second.
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::any_of(
        inputs.cbegin(), inputs.cend(), [this](const QAudioDevice& input) { return input.id() == m_deviceID; });
}

double MicrophoneCapture::currentTime() const
{
    return double(m_samples) / sampleRate;
}

float MicrophoneCapture::averagePower()
{
    if (m_recording && m_input)
        readAvailable();
    const double meanSquare = m_squareCount > 0 ? m_squares / double(m_squareCount) : 0;
    m_squares = 0;
    m_squareCount = 0;
    // Silence reads as the quietest level a meter shows.
    return meanSquare > 0 ? float(10.0 * std::log10(meanSquare)) : -160.0f;
}

} // namespace kirun::voice
