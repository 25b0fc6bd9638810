/*
 * Plays a call room and a microphone request from a script, so a test decides when an operation
 * ends and with what error. connect, setMicrophone and leave log themselves, then go through
 * play(), which may wait for release(). Events travel apart from this, through one stream that the
 * test feeds and leave() finishes.
 */
#include "ScriptedCallRoom.h"

#include "KirunKit/call/CallMessage.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace kirun::test {

ScriptedCallRoom::ScriptedCallRoom() = default;

void ScriptedCallRoom::script(Operation operation, Outcome outcome)
{
    m_outcomes[int(operation)].push_back(std::move(outcome));
}

void ScriptedCallRoom::release()
{
    Q_EMIT m_gate.opened();
}

QCoro::Task<> ScriptedCallRoom::play(Operation operation)
{
    auto& queue = m_outcomes[int(operation)];
    // The outcome is copied and popped before any wait, so a second call made meanwhile takes the
    // next one. An empty queue leaves the default Outcome.
    Outcome outcome;
    if (!queue.empty()) {
        outcome = queue.front();
        queue.pop_front();
    }
    if (outcome.held) {
        ++m_held;
        // The signal wakes all calls waiting at that moment and is not remembered for later ones.
        // A scripted error is thrown only after this.
        co_await qCoro(&m_gate, &Gate::opened);
        --m_held;
    }
    if (outcome.error)
        std::rethrow_exception(outcome.error);
}

QCoro::Task<> ScriptedCallRoom::connect(QString url, QString token)
{
    m_log.append(u"connect(%1, %2)"_s.arg(url, token));
    co_await play(Operation::connect);
}

QCoro::Task<> ScriptedCallRoom::setMicrophone(bool enabled)
{
    m_log.append(enabled ? u"setMicrophone(true)"_s : u"setMicrophone(false)"_s);
    co_await play(Operation::setMicrophone);
}

QCoro::Task<> ScriptedCallRoom::leave()
{
    m_log.append(u"leave"_s);
    if (m_left)
        co_return;
    // Set before the wait, so a second leave() during a held one returns at once: two entries in
    // the log, one outcome played.
    m_left = true;
    try {
        co_await play(Operation::leave);
    } catch (const std::exception&) {
        // Leaving never fails.
    }
    m_stream->finish();
}

std::shared_ptr<CallEventStream> ScriptedCallRoom::events()
{
    m_log.append(u"events"_s);
    return m_stream;
}

void ScriptedCallRoom::emitEvent(CallEvent event)
{
    m_stream->yield(std::move(event));
}

void ScriptedCallRoom::deliverEvent(CallEvent event)
{
    emitEvent(std::move(event));
    QElapsedTimer waited;
    waited.start();
    // An empty buffer means the reader has taken the event; without a reader the loop gives up
    // after 2 s.
    while (m_stream->buffered() > 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void ScriptedCallRoom::emitData(const QString& topic, const QString& sender, const QByteArray& payload)
{
    if (auto event = CallMessage::receive(topic, sender, payload))
        m_stream->yield(std::move(*event));
}

int ScriptedCallRoom::count(const QString& prefix) const
{
    int n = 0;
    // After setMicrophone(true) and setMicrophone(false), the prefix "setMicrophone" counts 2 and
    // "setMicrophone(true)" counts 1.
    for (const QString& entry : m_log)
        n += entry.startsWith(prefix);
    return n;
}

QCoro::Task<bool> ScriptedMic::request()
{
    ++m_requests;
    if (m_held)
        co_await qCoro(&m_gate, &Gate::opened);
    // Read after the wait, so the answer may still be changed while the request is held.
    co_return bool(m_granted);
}

void ScriptedMic::release()
{
    Q_EMIT m_gate.opened();
}

} // namespace kirun::test

#include "moc_ScriptedCallRoom.cpp"
