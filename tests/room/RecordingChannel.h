/*
 * Lets code written against room::FfiChannel run with no real library behind it. Requests are
 * parsed and kept for a test to read back, while events, built by the test or loaded from a
 * fixture, go to whichever handler was installed beforehand. One mutex guards the recorded lists
 * and the handler, and the list getters return copies, so a test can walk them while more calls
 * arrive.
 */
#pragma once

// A stand-in for the LiveKit library: records every request and given-back
// handle, answers requests with fresh handles, and feeds events from a
// thread of its own as the library does.
#include "KIRUN/room/FfiChannel.h"
#include "ffi.pb.h"

#include <QFile>
#include <QString>

#include <mutex>
#include <thread>
#include <vector>

namespace kirun::test {

namespace proto = livekit::proto;

// A file that cannot be opened gives an event with no message set, not an error.
inline proto::FfiEvent fixture(const char* name)
{
    QFile file(QStringLiteral(KIRUN_ROOM_FIXTURES "/") + QString::fromLatin1(name) + QStringLiteral(".bin"));
    proto::FfiEvent event;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        event.ParsePartialFromArray(bytes.constData(), int(bytes.size()));
    }
    return event;
}

class RecordingChannel : public room::FfiChannel
{
public:
    QByteArray request(const QByteArray& bytes) override
    {
        proto::FfiRequest request;
        request.ParsePartialFromArray(bytes.constData(), int(bytes.size()));
        proto::FfiResponse response;
        const std::lock_guard guard(m_lock);
        m_requests.push_back(request);
        // Only these four kinds get a handle, counted up from 1000: a source then a track get 1000
        // and 1001. Other requests are recorded and answered with an empty response.
        switch (request.message_case()) {
        case proto::FfiRequest::kNewAudioSource:
            response.mutable_new_audio_source()->mutable_source()->mutable_handle()->set_id(m_next++);
            break;
        case proto::FfiRequest::kCreateAudioTrack:
            response.mutable_create_audio_track()->mutable_track()->mutable_handle()->set_id(m_next++);
            break;
        case proto::FfiRequest::kNewAudioStream:
            response.mutable_new_audio_stream()->mutable_stream()->mutable_handle()->set_id(m_next++);
            break;
        case proto::FfiRequest::kNewApm:
            response.mutable_new_apm()->mutable_apm()->mutable_handle()->set_id(m_next++);
            break;
        default:
            break;
        }
        return QByteArray::fromStdString(response.SerializePartialAsString());
    }

    // Handles are not checked or merged, so one dropped twice is listed twice.
    void dropHandle(quint64 handle) override
    {
        const std::lock_guard guard(m_lock);
        m_dropped.push_back(handle);
    }

    void setEventHandler(EventHandler handler) override
    {
        const std::lock_guard guard(m_lock);
        m_handler = std::move(handler);
    }

    // As the library does: on a thread of its own.
    void feed(const proto::FfiEvent& event)
    {
        EventHandler handler;
        {
            const std::lock_guard guard(m_lock);
            // Copied so the handler runs unlocked: it may call request or dropHandle, which take
            // this same non-recursive mutex and would deadlock.
            handler = m_handler;
        }
        const QByteArray bytes = QByteArray::fromStdString(event.SerializePartialAsString());
        // The join makes feed return only after the handler has finished, which also keeps the
        // locals captured by reference alive.
        std::thread([&] {
            if (handler)
                handler(bytes);
        }).join();
    }
    void feed(const char* name) { feed(fixture(name)); }

    std::vector<proto::FfiRequest> requests()
    {
        const std::lock_guard guard(m_lock);
        return m_requests;
    }
    std::vector<proto::FfiRequest> requestsOf(proto::FfiRequest::MessageCase kind)
    {
        std::vector<proto::FfiRequest> found;
        for (const auto& request : requests()) {
            if (request.message_case() == kind)
                found.push_back(request);
        }
        return found;
    }
    std::vector<quint64> dropped()
    {
        const std::lock_guard guard(m_lock);
        return m_dropped;
    }
    // Gives 999 until a first handle has been handed out.
    quint64 lastHandle() const { return m_next - 1; }

private:
    std::mutex m_lock;
    std::vector<proto::FfiRequest> m_requests;
    std::vector<quint64> m_dropped;
    EventHandler m_handler;
    quint64 m_next = 1000;
};

} // namespace kirun::test
