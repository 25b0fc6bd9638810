#pragma once

#include "KirunKit/call/CallRoom.h"

#include <QObject>
#include <QStringList>

#include <deque>
#include <exception>
#include <memory>

namespace kirun::test {

// How one operation of a scripted room or microphone ends: at once or only
// when the test releases it, then with success or the given error.
struct Outcome
{
    bool held = false;
    std::exception_ptr error {};

    static Outcome succeed() { return {}; }
    static Outcome fail(std::exception_ptr error) { return { false, std::move(error) }; }
    template<typename E> static Outcome fail(E error) { return fail(std::make_exception_ptr(std::move(error))); }
    Outcome hold() const { return { true, error }; }
};

// Opens held operations: every waiting operation continues when `open` fires.
class Gate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

// A CallRoom that does what the test scripts. It logs each call ("events",
// "connect(url, token)", "setMicrophone(true)", "leave") in order; each
// operation succeeds, fails or is held per its queue of outcomes (empty
// queue: success); any event can be yielded from any thread; leave finishes
// the stream, and a second leave returns at once.
class ScriptedCallRoom : public CallRoom
{
public:
    enum class Operation { connect, setMicrophone, leave };

    ScriptedCallRoom();

    QCoro::Task<> connect(QString url, QString token) override;
    QCoro::Task<> setMicrophone(bool enabled) override;
    QCoro::Task<> leave() override;
    std::shared_ptr<CallEventStream> events() override;

    // The next call of `operation` ends this way.
    void script(Operation operation, Outcome outcome);
    // Lets every held operation go on.
    void release();
    int heldCount() const { return m_held; }

    // Any thread.
    void emitEvent(CallEvent event);
    // On the model's thread: emits the event and runs the event loop until
    // the model has taken it (at most 2 s), so it has acted on return.
    void deliverEvent(CallEvent event);
    // A data packet as the room receives it: topic and sender rules, then parse.
    void emitData(const QString& topic, const QString& sender, const QByteArray& payload);

    const QStringList& log() const { return m_log; }
    int count(const QString& prefix) const;
    std::shared_ptr<CallEventStream> stream() const { return m_stream; }
    bool left() const { return m_left; }

private:
    QCoro::Task<> play(Operation operation);

    std::shared_ptr<CallEventStream> m_stream = CallEventStream::create();
    std::deque<Outcome> m_outcomes[3];
    Gate m_gate;
    QStringList m_log;
    int m_held = 0;
    bool m_left = false;
};

// A MicPermission that answers as scripted; counts its requests.
class ScriptedMic : public MicPermission
{
public:
    explicit ScriptedMic(bool granted = true)
        : m_granted(granted)
    { }

    QCoro::Task<bool> request() override;

    void setGranted(bool granted) { m_granted = granted; }
    // The next requests wait until release().
    void setHeld(bool held) { m_held = held; }
    void release();
    int requests() const { return m_requests; }

private:
    Gate m_gate;
    bool m_granted;
    bool m_held = false;
    int m_requests = 0;
};

} // namespace kirun::test
