#pragma once

#include "KirunKit/voice/Ticker.h"
#include "KirunKit/voice/VoiceCapture.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kirun {

// Records one voice message at a time into the draft file and hands it over
// as bytes: AAC in MPEG-4, 24 kHz mono, at most 120 seconds. While it runs it
// reads the input level every 0.1 s (the last 40 kept, 0…1) and the running
// length. Main thread only; properties notify only on a real change.
class VoiceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    Q_PROPERTY(QList<double> levels READ levels NOTIFY levelsChanged)

public:
    enum class Phase { Idle, Starting, Holding, Locked };
    Q_ENUM(Phase)

    static constexpr double maxSeconds = 120.0;
    static constexpr double limitSeconds = 119.85; // the last tick before the platform stops
    static constexpr double shortestSeconds = 0.5;
    static constexpr int keptLevels = 40;

    VoiceRecorder(VoiceCaptureSeams seams, TickerMaker ticker = makeTimerTicker, QObject* parent = nullptr);
    ~VoiceRecorder() override;

    Phase phase() const { return m_phase; }
    double elapsed() const { return m_elapsed; }
    const QList<double>& levels() const { return m_levels; }
    // The draft this recorder writes (empty until the first start).
    const QString& file() const { return m_file; }

    // Called when the recording reaches its limit or stopped by itself, at
    // every tick while that holds (the owner finishes or cancels).
    std::function<void()> onLimit;

    // True when a recording runs (Holding); false when nothing was started.
    QCoro::Task<bool> start();
    Q_INVOKABLE void lock();
    // The recording's bytes; nothing under half a second or when the file
    // cannot be read. The draft is removed either way.
    std::optional<QByteArray> finish();
    Q_INVOKABLE void cancel();

    // The level of an average input power: -50 dBFS and below is 0, 0 dBFS
    // and above is 1.
    static double levelOf(float decibels);

Q_SIGNALS:
    void phaseChanged();
    void elapsedChanged();
    void levelsChanged();
    // The same moment as onLimit, for QML owners.
    void limitReached();

private:
    void tick();
    void reset();
    void setPhase(Phase phase);
    void setElapsed(double elapsed);
    void setLevels(QList<double> levels);

    VoiceCaptureSeams m_seams;
    TickerMaker m_tickerMaker;
    Phase m_phase = Phase::Idle;
    double m_elapsed = 0;
    QList<double> m_levels;
    std::unique_ptr<VoiceCapture> m_capture;
    std::unique_ptr<Ticker> m_ticker;
    QString m_file;
};

} // namespace kirun
