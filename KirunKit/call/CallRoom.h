#pragma once

#include "KirunKit/call/CallEventStream.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <memory>

namespace kirun {

// A failure of the media room (connecting, the microphone, the room library),
// with one plain sentence that the call shows as its reason.
class RoomError : public std::exception
{
public:
    explicit RoomError(QString sentence);
    const QString& sentence() const { return m_sentence; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_sentence;
    QByteArray m_what;
};

// The media room of one call, driven by the call model on the main thread.
// Implementations do their waiting without blocking it.
class CallRoom
{
public:
    virtual ~CallRoom() = default;

    // Joins the room server at `url` with the access token; raises RoomError
    // (or another exception) when the room cannot be joined.
    virtual QCoro::Task<> connect(QString url, QString token) = 0;
    // Switches the local microphone track on or off; raises when that fails.
    virtual QCoro::Task<> setMicrophone(bool enabled) = 0;
    // Leaves the room and closes the media connection; never raises. The
    // event stream ends after it; a second leave returns at once.
    virtual QCoro::Task<> leave() = 0;
    // The one event stream of this room, read once before connect.
    virtual std::shared_ptr<CallEventStream> events() = 0;
};

// The system's permission to record from the microphone.
class MicPermission
{
public:
    virtual ~MicPermission() = default;
    // True when granted; any failure counts as a refusal. Never raises.
    virtual QCoro::Task<bool> request() = 0;
};

} // namespace kirun
