/*
 * Carries call events from producer threads to one consumer thread through a queue guarded by a
 * mutex. A producer's yield or finish queues a wake-up on the waker object, and drain then runs on
 * the consumer's thread until the queue is empty. The callbacks run with the mutex released, so
 * they may call back into the stream.
 */
#include "KirunKit/call/CallEventStream.h"

#include <QMetaObject>
#include <QThread>

namespace kirun {

std::shared_ptr<CallEventStream> CallEventStream::create()
{
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required
    // because wake-ups use weak_from_this.
    return std::shared_ptr<CallEventStream>(new CallEventStream);
}

CallEventStream::~CallEventStream()
{
    // The last owner may be a producer thread: the waker goes on its own.
    if (m_waker)
        m_waker->deleteLater();
}

void CallEventStream::yield(CallEvent event)
{
    const std::lock_guard lock(m_mutex);
    // Nobody will read it: after the end, or once the consumer gave up.
    if (m_finished || m_cancelled)
        return;
    m_queue.push_back(std::move(event));
    wakeLocked();
}

void CallEventStream::finish()
{
    const std::lock_guard lock(m_mutex);
    if (m_finished)
        return;
    m_finished = true;
    wakeLocked();
}

bool CallEventStream::isFinished() const
{
    const std::lock_guard lock(m_mutex);
    return m_finished;
}

void CallEventStream::consume(QObject* context, Handler onEvent, std::function<void()> onEnd)
{
    auto* waker = new QObject;
    waker->moveToThread(context->thread());
    const std::lock_guard lock(m_mutex);
    Q_ASSERT(!m_waker); // one consumer per stream
    if (m_waker) {
        delete waker;
        return;
    }
    m_waker = waker;
    m_onEvent = std::move(onEvent);
    m_onEnd = std::move(onEnd);
    wakeLocked();
}

void CallEventStream::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_queue.clear();
}

qsizetype CallEventStream::buffered() const
{
    const std::lock_guard lock(m_mutex);
    return qsizetype(m_queue.size());
}

// The caller holds m_mutex. One pending wake-up serves many events: the flag stays set while drain
// runs, so a nested event loop in a handler starts no second drain.
void CallEventStream::wakeLocked()
{
    if (!m_waker || m_wakePending || m_cancelled || m_ended)
        return;
    if (m_queue.empty() && !m_finished)
        return;
    m_wakePending = true;
    QMetaObject::invokeMethod(
        m_waker,
        [weak = weak_from_this()] {
            // The strong pointer keeps the stream alive through the drain, even if a handler drops
            // the last other owner.
            if (const auto stream = weak.lock())
                stream->drain();
        },
        Qt::QueuedConnection);
}

void CallEventStream::drain()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        if (m_cancelled || m_ended) {
            m_wakePending = false;
            return;
        }
        if (m_queue.empty()) {
            // Cleared under the lock that saw the queue empty, so the next yield queues a new
            // wake-up.
            m_wakePending = false;
            if (!m_finished)
                return;
            m_ended = true;
            const auto onEnd = m_onEnd;
            lock.unlock();
            if (onEnd)
                onEnd();
            return;
        }
        const CallEvent event = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        // Set once by consume() before any wake-up, so it is read unlocked.
        if (m_onEvent)
            m_onEvent(event);
    }
}

} // namespace kirun
