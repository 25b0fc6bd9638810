/*
 * Lets a test play the part of time, microphone and speaker for code that uses the Ticker,
 * VoiceCapture and VoicePlayback interfaces. The test sets a script struct and calls tickAll();
 * the object under test then reads the script through a fake, and the fake writes back what it was
 * asked to do. Fakes and ticker handles hold references, so the scripts and the VirtualTickers
 * object must outlive whatever owns them.
 */
#pragma once

// A hand-driven ticker and scripted capture and playback for the voice tests.
#include "KirunKit/voice/Ticker.h"
#include "KirunKit/voice/VoiceCapture.h"
#include "KirunKit/voice/VoicePlayback.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <vector>

namespace kirun::test {

// Tickers that run only when the test calls tickAll().
class VirtualTickers
{
public:
    TickerMaker maker()
    {
        return [this](std::chrono::milliseconds interval, std::function<void()> tick) {
            return std::make_unique<Handle>(*this, interval, std::move(tick));
        };
    }
    void tickAll(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // The round walks a copy because a tick may destroy its own or another handle, or make
            // a new one, and that changes m_live. A handle gone since the copy is not found and so
            // not called; one made during the round first ticks in the next.
            const auto current = m_live;
            for (Handle* handle : current) {
                if (std::find(m_live.begin(), m_live.end(), handle) != m_live.end())
                    handle->tick();
            }
        }
    }
    std::size_t live() const { return m_live.size(); }
    std::chrono::milliseconds lastInterval {};

private:
    struct Handle : Ticker
    {
        Handle(VirtualTickers& owner, std::chrono::milliseconds interval, std::function<void()> tick)
            : owner(owner)
            , tick(std::move(tick))
        {
            owner.lastInterval = interval;
            owner.m_live.push_back(this);
        }
        // Destroying the handle is what ends a ticker, so live() falls when its holder lets go.
        ~Handle() override { std::erase(owner.m_live, this); }
        VirtualTickers& owner;
        std::function<void()> tick;
    };
    std::vector<Handle*> m_live;
};

// What the fake capture reports; the test changes it between ticks.
struct CaptureScript
{
    bool refuse = false;
    bool recording = false;
    double time = 0;
    QList<float> powers; // one per averagePower call, the last one repeats
    QString file;
    bool deleted = false;
    int made = 0;
};

class FakeCapture : public VoiceCapture
{
public:
    explicit FakeCapture(CaptureScript& script)
        : m_script(script)
    { }
    bool record(const QString& file, double) override
    {
        if (m_script.refuse)
            return false;
        m_script.file = file;
        m_script.recording = true;
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("fake m4a");
        return true;
    }
    void stop() override { m_script.recording = false; }
    void deleteRecording() override
    {
        m_script.deleted = true;
        QFile::remove(m_script.file);
    }
    bool isRecording() const override { return m_script.recording; }
    double currentTime() const override { return m_script.time; }
    float averagePower() override
    {
        if (m_script.powers.isEmpty())
            return -160;
        // With { -45, -30 } the calls give -45, -30, -30 and so on: takeFirst() runs only while a
        // second value remains.
        return m_script.powers.size() > 1 ? m_script.powers.takeFirst() : m_script.powers.first();
    }

private:
    CaptureScript& m_script;
};

struct PlaybackScript
{
    bool refuse = false;
    bool playing = false;
    double time = 0;
    double duration = 10;
    QString file;
    QByteArray bytes;
    int stops = 0;
};

class FakePlayback : public VoicePlayback
{
public:
    explicit FakePlayback(PlaybackScript& script)
        : m_script(script)
    { }
    bool playFile(const QString& path) override
    {
        m_script.file = path;
        // A refusal leaves playing false, though the path is recorded all the same.
        return m_script.playing = !m_script.refuse;
    }
    bool playBytes(const QByteArray& audio) override
    {
        m_script.bytes = audio;
        return m_script.playing = !m_script.refuse;
    }
    void stop() override
    {
        ++m_script.stops;
        m_script.playing = false;
    }
    bool isPlaying() const override { return m_script.playing; }
    double currentTime() const override { return m_script.time; }
    double duration() const override { return m_script.duration; }

private:
    PlaybackScript& m_script;
};

} // namespace kirun::test
