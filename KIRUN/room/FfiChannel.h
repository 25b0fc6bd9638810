#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

namespace kirun::room {

// The one way the room talks to the LiveKit client core: request bytes in,
// response bytes out, handles given back, and event bytes arriving on the
// library's own threads. The library itself, or a recording channel in tests.
class FfiChannel
{
public:
    using EventHandler = std::function<void(const QByteArray& event)>;

    virtual ~FfiChannel() = default;

    // An encoded FfiRequest; the encoded FfiResponse. Any thread.
    virtual QByteArray request(const QByteArray& request) = 0;
    // Gives a handle the library handed over back to it. Any thread.
    virtual void dropHandle(quint64 handle) = 0;
    // Encoded FfiEvents, called on any thread until the channel goes. A
    // delivery already under way may still reach the handler being replaced.
    virtual void setEventHandler(EventHandler handler) = 0;
};

} // namespace kirun::room
