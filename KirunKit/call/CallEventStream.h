#pragma once

#include "KirunKit/call/CallEvent.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace kirun {

// The events of one call room: any number of producers on any threads, one
// consumer on its own thread. Unbounded, so a slow consumer delays events but
// never loses one; the consumer gets them in the order they were yielded.
// Producers keep the stream alive through their shared pointer.
class CallEventStream : public std::enable_shared_from_this<CallEventStream>
{
public:
    using Handler = std::function<void(const CallEvent&)>;

    static std::shared_ptr<CallEventStream> create();
    ~CallEventStream();
    CallEventStream(const CallEventStream&) = delete;
    CallEventStream& operator=(const CallEventStream&) = delete;

    // Any thread. Dropped once the stream is finished or its consumer cancelled.
    void yield(CallEvent event);
    // Any thread. The consumer still gets what is buffered, then its end.
    void finish();
    bool isFinished() const;

    // Starts the one consumer: `onEvent` runs on `context`'s thread for each
    // event, one at a time; `onEnd` once after the last event of a finished
    // stream. Events yielded before this wait in the buffer. The context
    // object is only used for its thread.
    void consume(QObject* context, Handler onEvent, std::function<void()> onEnd = {});
    // Consumer side: nothing more is handed over, not even buffered events.
    void cancel();

    // Events waiting for the consumer.
    qsizetype buffered() const;

private:
    CallEventStream() = default;
    void wakeLocked();
    void drain();

    mutable std::mutex m_mutex;
    std::deque<CallEvent> m_queue;
    QObject* m_waker = nullptr; // lives on the consumer's thread
    Handler m_onEvent;
    std::function<void()> m_onEnd;
    bool m_finished = false;
    bool m_cancelled = false;
    bool m_wakePending = false;
    bool m_ended = false;
};

} // namespace kirun
