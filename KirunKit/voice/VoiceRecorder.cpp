/*
 * Runs one capture at a time: start() asks for permission, prepares the draft file and begins
 * recording, and a 100 ms ticker then samples level and length through tick(). Reaching the limit
 * only notifies the owner, who must call finish() or cancel() to end the recording. finish() reads
 * the draft back into memory, while cancel() discards it; once a capture runs, both release it
 * through reset().
 */
#include "KirunKit/voice/VoiceRecorder.h"

#include "KirunKit/voice/DraftFile.h"

#include <QFile>
#include <QPointer>

#include <algorithm>

namespace kirun {

using namespace std::chrono_literals;

VoiceRecorder::VoiceRecorder(VoiceCaptureSeams seams, TickerMaker ticker, QObject* parent)
    : QObject(parent)
    , m_seams(std::move(seams))
    , m_tickerMaker(std::move(ticker))
{ }

VoiceRecorder::~VoiceRecorder()
{
    // A recording let go while it runs ends here, its draft with it.
    m_ticker.reset();
    if (m_capture) {
        m_capture->stop();
        m_capture->deleteRecording();
    }
}

void VoiceRecorder::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void VoiceRecorder::setElapsed(double elapsed)
{
    if (elapsed == m_elapsed)
        return;
    m_elapsed = elapsed;
    Q_EMIT elapsedChanged();
}

void VoiceRecorder::setLevels(QList<double> levels)
{
    if (levels == m_levels)
        return;
    m_levels = std::move(levels);
    Q_EMIT levelsChanged();
}

double VoiceRecorder::levelOf(float decibels)
{
    // Maps a 50 dB span linearly: -25 gives 0.5, while -60 gives -0.2 and is clamped to 0.
    const float level = (decibels + 50.0f) / 50.0f;
    return std::clamp(level, 0.0f, 1.0f);
}

QCoro::Task<bool> VoiceRecorder::start()
{
    if (m_phase != Phase::Idle)
        co_return false;
    setPhase(Phase::Starting);
    // The wait can outlive this object, so the permission callable is copied to a local and self
    // is checked before any member is touched again.
    const QPointer<VoiceRecorder> self(this);
    const auto permission = m_seams.permission;
    const bool allowed = permission ? co_await permission() : false;
    if (!self)
        co_return false;
    if (!allowed) {
        setPhase(Phase::Idle);
        co_return false;
    }
    // Cancelled (or finished) while the answer was on its way.
    if (m_phase != Phase::Starting)
        co_return false;

    const std::optional<QString> draft = prepareVoiceDraft();
    std::unique_ptr<VoiceCapture> capture = draft && m_seams.make ? m_seams.make() : nullptr;
    if (!capture || !capture->record(*draft, maxSeconds)) {
        setPhase(Phase::Idle);
        co_return false;
    }
    m_file = *draft;
    m_capture = std::move(capture);
    // Cleared here and not in reset(), so the last length and levels stay readable after a
    // recording ends; finish() relies on this.
    setElapsed(0);
    setLevels({});
    setPhase(Phase::Holding);
    m_ticker = m_tickerMaker(100ms, [this] { tick(); });
    co_return true;
}

void VoiceRecorder::lock()
{
    if (m_phase == Phase::Holding)
        setPhase(Phase::Locked);
}

void VoiceRecorder::tick()
{
    if (!m_capture)
        return;
    QList<double> levels = m_levels;
    levels.append(levelOf(m_capture->averagePower()));
    if (levels.size() > keptLevels)
        levels.remove(0, levels.size() - keptLevels);
    setLevels(std::move(levels));
    // Once the capture has stopped by itself, its clock is no longer read and m_elapsed keeps the
    // last running length.
    const bool recording = m_capture->isRecording();
    if (recording)
        setElapsed(m_capture->currentTime());
    if (m_elapsed >= limitSeconds || !recording) {
        if (onLimit)
            onLimit();
        Q_EMIT limitReached();
    }
}

std::optional<QByteArray> VoiceRecorder::finish()
{
    // Read before reset() releases the capture. The larger of this and the last tick counts below,
    // so a clock reading 0 after a stop at 12.3 s still gives 12.3.
    const double taken = m_capture ? m_capture->currentTime() : m_elapsed;
    if (m_capture)
        m_capture->stop();
    reset();
    const double length = std::max(taken, m_elapsed);
    std::optional<QByteArray> bytes;
    if (length >= shortestSeconds && !m_file.isEmpty()) {
        QFile draft(m_file);
        if (draft.open(QIODevice::ReadOnly))
            bytes = draft.readAll();
    }
    if (!m_file.isEmpty())
        QFile::remove(m_file);
    return bytes;
}

void VoiceRecorder::cancel()
{
    if (m_phase == Phase::Starting) {
        // The pending start sees this when the permission answer comes.
        setPhase(Phase::Idle);
        return;
    }
    if (m_capture) {
        m_capture->stop();
        m_capture->deleteRecording();
        QFile::remove(m_file);
    }
    reset();
}

void VoiceRecorder::reset()
{
    m_ticker.reset();
    m_capture.reset();
    setPhase(Phase::Idle);
}

} // namespace kirun

#include "moc_VoiceRecorder.cpp"
