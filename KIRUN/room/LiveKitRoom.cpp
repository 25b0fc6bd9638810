/*
 * Runs one call's room over an FfiChannel. Requests are sent with call(), and a later answer is
 * matched by its async id: expect() stores a promise, onEvent() resolves it on a library thread,
 * and the waiting coroutine goes on. Room events keep a list of remote participants and their
 * publications up to date, route() decides which audio to subscribe to, and what the app should
 * know is yielded to m_events. The library's threads, the audio thread and the room's own thread
 * share this state under m_lock, which is taken again while already held and so has to be
 * recursive.
 */
#include "KIRUN/room/LiveKitRoom.h"

#include "KIRUN/room/AudioPath.h"
#include "KIRUN/room/FfiLibrary.h"
#include "KirunKit/call/AudioRouting.h"
#include "KirunKit/call/CallMessage.h"
#include "KirunKit/call/ParticipantMetadata.h"
#include "ffi.pb.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

using namespace Qt::StringLiterals;
namespace proto = livekit::proto;

namespace kirun::room {

namespace {

// Used for both the microphone source and the subscribed streams. AudioPath takes and gives 48 kHz
// mono samples without resampling, so the two must agree.
constexpr quint32 sampleRate = 48000;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The tables hold these texts under the context lupdate gives a tr() call
// inside the class's own functions.
QString tr(const char* source)
{
    return QCoreApplication::translate("LiveKitRoom", source);
}

// The server answered and said no (a bad, expired or grant-less token),
// rather than being out of reach.
bool refusal(const QString& error)
{
    // The word boundaries belong to the numbers only: "status 401" counts as a refusal, "port
    // 14012" does not. Both spellings, "unauthorised" and "unauthorized", match.
    static const QRegularExpression refused(
        u"\\b(401|403)\\b|unauthori[sz]ed|forbidden|permission"_s, QRegularExpression::CaseInsensitiveOption);
    return refused.match(error).hasMatch();
}

// How long before a failed subscription is asked for again; none after a while.
std::optional<std::chrono::milliseconds> retryDelay(int failures)
{
    // The count includes the failure just seen, so it starts at 1: 250 << 1 is 500 ms, then 1, 2,
    // 4 and 8 seconds. The shift stops at 5, so the sixth failure waits 8 seconds again, and the
    // seventh gets no retry.
    if (failures > 6)
        return std::nullopt;
    return std::chrono::milliseconds(250 << std::min(failures, 5));
}

// Waits for a callback of the library, or gives up after a while.
QCoro::Task<std::optional<proto::FfiEvent>> answerOf(QFuture<proto::FfiEvent> future, std::chrono::milliseconds timeout)
{
    // The future is taken by value because a reference could dangle while the coroutine is
    // suspended. The watcher reports through the event loop, so an answer that lands between the
    // check and the wait is not missed. A timeout and a future that ended without a result both
    // give nothing.
    QFutureWatcher<proto::FfiEvent> watcher;
    watcher.setFuture(future);
    if (!future.isFinished())
        co_await qCoro(&watcher, &QFutureWatcherBase::finished, timeout);
    if (!future.isFinished() || future.resultCount() == 0)
        co_return std::nullopt;
    co_return future.result();
}

} // namespace

float LiveKitRoom::Level::take()
{
    // Root mean square of the samples since the last call, scaled to 0 to 1: samples that are all
    // 16384 or -16384 give 0.5. No samples give 0 rather than a division by zero. Taking the level
    // also starts the next measurement.
    const float level = samples ? float(std::sqrt(sumOfSquares / double(samples)) / 32768.0) : 0.0f;
    sumOfSquares = 0;
    samples = 0;
    return level;
}

std::shared_ptr<LiveKitRoom> LiveKitRoom::create()
{
    return create(FfiLibrary::open(), Options {});
}

std::shared_ptr<LiveKitRoom> LiveKitRoom::create(std::shared_ptr<FfiChannel> channel, Options options)
{
    // start() is a separate step because weak_from_this() is still empty inside the constructor;
    // it works only once a shared_ptr owns the room.
    std::shared_ptr<LiveKitRoom> room(new LiveKitRoom(std::move(channel), options));
    room->start();
    return room;
}

LiveKitRoom::LiveKitRoom(std::shared_ptr<FfiChannel> channel, Options options)
    : m_channel(std::move(channel))
    , m_options(options)
{ }

void LiveKitRoom::start()
{
    // An object with no other use than to mark the thread the room was made on: retries are queued
    // to it, and the destructor compares against its thread.
    m_home = std::make_unique<QObject>();
    // A weak reference, because the room owns the channel and the channel owns this handler: a
    // strong one would keep both alive for good. While an event is handled the locked pointer may
    // become the last owner, and then the room is destroyed on a library thread.
    m_channel->setEventHandler([weak = weak_from_this()](const QByteArray& event) {
        if (const auto room = weak.lock())
            room->onEvent(event);
    });
}

LiveKitRoom::~LiveKitRoom()
{
    m_channel->setEventHandler({});
    // The last owner may let go on one of the library's threads: what
    // belongs to the room's own thread is handed back to it.
    if (m_home && m_home->thread() != QThread::currentThread()) {
        // A QTimer may only be stopped and destroyed on its own thread, so deleteLater() leaves
        // that to the thread's event loop.
        if (m_levelTimer)
            m_levelTimer.release()->deleteLater();
        m_home.release()->deleteLater();
    }
    const std::lock_guard guard(m_lock);
    dropAll();
}

proto::FfiResponse LiveKitRoom::call(const proto::FfiRequest& request)
{
    // Blocks until the library has taken the request; the outcome of a longer operation comes
    // later as an event. An unreadable answer is only logged. A handle missing from the response
    // then reads as 0, which drop() skips.
    const QByteArray answer = m_channel->request(QByteArray::fromStdString(request.SerializePartialAsString()));
    proto::FfiResponse response;
    if (!response.ParsePartialFromArray(answer.constData(), int(answer.size())))
        qCWarning(kirunRoom) << "unreadable answer of the media room library";
    return response;
}

quint64 LiveKitRoom::nextAsyncId()
{
    const std::lock_guard guard(m_lock);
    // Ids of our own, far from the library's, so callbacks are ours alone.
    return (quint64(1) << 62) + m_nextAsyncId++;
}

QFuture<proto::FfiEvent> LiveKitRoom::expect(quint64 asyncId)
{
    // Has to run before the request is sent: the answer may arrive on a library thread before
    // call() has returned, and resolve() ignores an id it does not find.
    auto promise = std::make_shared<QPromise<proto::FfiEvent>>();
    promise->start();
    const std::lock_guard guard(m_lock);
    m_pending.insert(asyncId, promise);
    return promise->future();
}

void LiveKitRoom::resolve(quint64 asyncId, const proto::FfiEvent& event)
{
    std::shared_ptr<QPromise<proto::FfiEvent>> promise;
    {
        const std::lock_guard guard(m_lock);
        // Taking the promise out means that an id is answered once; a repeated or unknown id gives
        // a null pointer and ends here. The promise is finished outside the lock, so whatever that
        // sets off does not run while this thread holds it.
        promise = m_pending.take(asyncId);
    }
    if (!promise)
        return;
    promise->addResult(event);
    promise->finish();
}

QCoro::Task<> LiveKitRoom::connect(QString url, QString token)
{
    // Keeps the room alive while the coroutine is suspended, even if the caller lets go of it.
    const auto self = shared_from_this();
    const quint64 asyncId = nextAsyncId();
    {
        // Stored before the request goes out, since onEvent() compares with it to tell this room's
        // answer from that of another room in the process.
        const std::lock_guard guard(m_lock);
        m_connectAsyncId = asyncId;
    }
    proto::FfiRequest request;
    auto* connect = request.mutable_connect();
    connect->set_url(url.toStdString());
    connect->set_token(token.toStdString());
    connect->set_request_async_id(asyncId);
    auto* options = connect->mutable_options();
    // Nothing is subscribed by the server's default; route() asks for each wanted track by itself.
    options->set_auto_subscribe(false);
    options->set_connect_timeout_ms(quint64(m_options.connectTimeout.count()));
    const QFuture<proto::FfiEvent> answer = expect(asyncId);
    call(request);

    // onEvent() runs onConnected() before it resolves the answer, so when this resumes with a
    // result the participants and the room handle are already in place.
    const std::optional<proto::FfiEvent> event = co_await answerOf(answer, m_options.answerTimeout);
    if (!event || event->connect().has_error() || !event->connect().has_result()) {
        const QString error = event ? text(event->connect().error()) : u"no answer"_s;
        qCWarning(kirunRoom).noquote() << "connect failed:" << FfiLibrary::masked(error);
        throw RoomError(refusal(error) ? tr("The call's media server refused this call.")
                                       : tr("Could not connect to the call's media server."));
    }
    // An interval of zero switches the levels off. The timer lives on the thread that resumes
    // here, and its weak reference lets a last tick find the room gone.
    if (m_options.levelInterval.count() > 0) {
        m_levelTimer = std::make_unique<QTimer>();
        QObject::connect(m_levelTimer.get(), &QTimer::timeout, [weak = weak_from_this()] {
            if (const auto room = weak.lock())
                room->sampleLevels();
        });
        m_levelTimer->start(m_options.levelInterval);
    }
}

void LiveKitRoom::onConnected(const proto::ConnectCallback& callback)
{
    // Runs on a library thread. The lock is held to the end, so a room event that follows the
    // ready request on another thread waits until the participant list is complete.
    const std::lock_guard guard(m_lock);
    if (!callback.has_result())
        return;
    const auto& result = callback.result();
    m_roomHandle = result.room().handle().id();
    m_local = participantFrom(result.local_participant());
    for (const auto& entry : result.participants()) {
        Participant participant = participantFrom(entry.participant());
        for (const auto& publication : entry.publications())
            participant.publications.append(publicationFrom(publication));
        m_remote.append(participant);
    }
    // The library holds room events until this, and closes the room when it never comes.
    proto::FfiRequest ready;
    ready.mutable_ready_for_room_event()->set_room_handle(m_roomHandle);
    call(ready);
    // leave() came before there was a room handle and could not disconnect, so it is done here.
    // m_wasConnected stays false, and the loss of this connection is not reported.
    if (m_leaving) {
        sendDisconnect();
        return;
    }
    m_wasConnected = true;
    refreshAll();
}

// Off pauses the capture and mutes the track but keeps both. On makes and publishes a track when
// none is held, and otherwise unmutes the one there is, so the room does not publish a second
// microphone. It raises a RoomError when there is no local participant yet or the publishing
// fails.
QCoro::Task<> LiveKitRoom::setMicrophone(bool enabled)
{
    const auto self = shared_from_this();
    quint64 track = 0;
    quint64 local = 0;
    {
        const std::lock_guard guard(m_lock);
        track = m_track;
        local = m_local.handle;
    }
    // The capture is paused before the track is muted, so recording stops even if the library is
    // slow to take the request. With no track yet there is nothing to mute.
    if (!enabled) {
        if (m_audio)
            m_audio->stopCapture();
        if (track) {
            proto::FfiRequest mute;
            mute.mutable_local_track_mute()->set_track_handle(track);
            mute.mutable_local_track_mute()->set_mute(true);
            call(mute);
        }
        co_return;
    }
    if (!track) {
        if (!local)
            throw RoomError(tr("The microphone cannot be switched on before the call is connected."));
        proto::FfiRequest newSource;
        auto* source = newSource.mutable_new_audio_source();
        source->set_type(proto::AUDIO_SOURCE_NATIVE);
        source->set_sample_rate(sampleRate);
        source->set_num_channels(1);
        source->mutable_options()->set_echo_cancellation(false); // done in our own processing
        source->mutable_options()->set_noise_suppression(false);
        source->mutable_options()->set_auto_gain_control(false);
        const quint64 sourceHandle = call(newSource).new_audio_source().source().handle().id();

        proto::FfiRequest newTrack;
        newTrack.mutable_create_audio_track()->set_name("microphone");
        newTrack.mutable_create_audio_track()->set_source_handle(sourceHandle);
        const quint64 trackHandle = call(newTrack).create_audio_track().track().handle().id();
        {
            const std::lock_guard guard(m_lock);
            m_source = sourceHandle;
            m_track = trackHandle;
        }
        const quint64 asyncId = nextAsyncId();
        proto::FfiRequest publish;
        auto* options = publish.mutable_publish_track();
        options->set_local_participant_handle(local);
        options->set_track_handle(trackHandle);
        options->set_request_async_id(asyncId);
        options->mutable_options()->set_source(proto::SOURCE_MICROPHONE);
        // Registered before the request is sent, as in connect(). No lock is held across the wait:
        // the library thread that brings the answer needs it in resolve().
        const QFuture<proto::FfiEvent> answer = expect(asyncId);
        call(publish);
        const std::optional<proto::FfiEvent> event = co_await answerOf(answer, m_options.answerTimeout);
        if (!event || !event->publish_track().has_publication()) {
            qCWarning(kirunRoom).noquote() << "publishing the microphone failed:"
                                           << (event ? text(event->publish_track().error()) : u"no answer"_s);
            throw RoomError(tr("The microphone could not be switched on."));
        }
        // The publication is not needed: the track alone is muted and unmuted.
        quint64 publication = event->publish_track().publication().handle().id();
        drop(publication);
        if (m_options.audio && !m_audio) {
            // Declared before the guard, so on the early return below the guard goes first and the
            // path is destroyed unlocked. Its destructor waits for the audio thread, which may
            // itself be waiting for m_lock in addMicrophoneFrame().
            auto audio = std::make_unique<AudioPath>(*this, m_channel, sourceHandle);
            const std::lock_guard guard(m_lock);
            // A leave that came while publishing has the last word.
            if (m_leaving)
                co_return;
            m_audio = std::move(audio);
        }
    } else {
        proto::FfiRequest unmute;
        unmute.mutable_local_track_mute()->set_track_handle(track);
        unmute.mutable_local_track_mute()->set_mute(false);
        call(unmute);
    }
    if (m_audio)
        m_audio->startCapture();
}

// Ends the call in a fixed order: the levels stop, the audio thread ends, the server is told, the
// handles go back, and the event stream is finished last. A second call returns at once and does
// not wait for the first.
QCoro::Task<> LiveKitRoom::leave()
{
    const auto self = shared_from_this();
    std::optional<QFuture<proto::FfiEvent>> disconnected;
    {
        const std::lock_guard guard(m_lock);
        if (m_leaving)
            co_return;
        m_leaving = true;
    }
    m_levelTimer.reset();
    std::unique_ptr<AudioPath> audio;
    {
        // Frames are played through the path under the lock: once it is
        // taken out, no library thread can reach it any more.
        const std::lock_guard guard(m_lock);
        audio = std::move(m_audio);
    }
    audio.reset(); // waits for the audio thread, so never under the lock
    quint64 asyncId = 0;
    {
        const std::lock_guard guard(m_lock);
        // Without a handle the connection is still being made, or never was; onConnected() sends
        // the disconnect if it comes about after all. m_disconnectSent keeps the two from both
        // sending it.
        if (m_roomHandle && !m_disconnectSent) {
            asyncId = nextAsyncId();
            disconnected = expect(asyncId);
            m_disconnectSent = true;
            proto::FfiRequest request;
            request.mutable_disconnect()->set_room_handle(m_roomHandle);
            request.mutable_disconnect()->set_request_async_id(asyncId);
            call(request);
        }
    }
    // Waited for without the lock, which resolve() needs to deliver the answer. After five seconds
    // the handles are given back regardless.
    if (disconnected)
        co_await answerOf(*disconnected, std::chrono::seconds(5));
    {
        const std::lock_guard guard(m_lock);
        dropAll();
    }
    m_events->finish();
}

// Used by onConnected() after an early leave(), with the lock held. It sets no async id because no
// one waits for this answer.
void LiveKitRoom::sendDisconnect()
{
    if (m_disconnectSent || !m_roomHandle)
        return;
    m_disconnectSent = true;
    proto::FfiRequest request;
    request.mutable_disconnect()->set_room_handle(m_roomHandle);
    call(request);
}

// Entry point for the library's threads. Every channel of the process gets every event, so each
// kind is matched to this room by its async id, room handle or stream handle. Once dropAll() has
// set the room handle to 0, room events no longer pass.
void LiveKitRoom::onEvent(const QByteArray& bytes)
{
    proto::FfiEvent event;
    if (!event.ParsePartialFromArray(bytes.constData(), int(bytes.size()))) {
        qCWarning(kirunRoom) << "unreadable event of the media room library";
        return;
    }
    switch (event.message_case()) {
    case proto::FfiEvent::kConnect:
        // The order matters: the room's state is filled in first, then the coroutine in connect()
        // is let go on.
        if (event.connect().async_id() == m_connectAsyncId)
            onConnected(event.connect());
        resolve(event.connect().async_id(), event);
        break;
    case proto::FfiEvent::kPublishTrack:
        resolve(event.publish_track().async_id(), event);
        break;
    case proto::FfiEvent::kDisconnect:
        resolve(event.disconnect().async_id(), event);
        break;
    case proto::FfiEvent::kRoomEvent: {
        giveBackUnused(event.room_event());
        const std::lock_guard guard(m_lock);
        if (m_roomHandle && event.room_event().room_handle() == m_roomHandle)
            onRoomEvent(event.room_event());
        break;
    }
    case proto::FfiEvent::kAudioStreamEvent:
        onAudioFrame(event.audio_stream_event());
        break;
    case proto::FfiEvent::kPanic: {
        qCWarning(kirunRoom).noquote() << "the media room library failed:" << text(event.panic().message());
        const std::lock_guard guard(m_lock);
        dropped();
        break;
    }
    default:
        break;
    }
}

// Readers of incoming text and byte streams and remote data tracks: a call
// uses none of them, and the library keeps each until its handle comes back.
void LiveKitRoom::giveBackUnused(const proto::RoomEvent& event)
{
    quint64 handle = 0;
    switch (event.message_case()) {
    case proto::RoomEvent::kTextStreamOpened:
        handle = event.text_stream_opened().reader().handle().id();
        break;
    case proto::RoomEvent::kByteStreamOpened:
        handle = event.byte_stream_opened().reader().handle().id();
        break;
    case proto::RoomEvent::kDataTrackPublished:
        handle = event.data_track_published().track().handle().id();
        break;
    default:
        return;
    }
    drop(handle);
}

void LiveKitRoom::dropped()
{
    // A closed connection can show up as a state change, as a disconnect event and as a panic, and
    // all of them end here; the flag makes it one report. A failed connect is told by its
    // exception instead, and a wanted leave is not reported. The caller holds the lock.
    if (m_wasConnected && !m_leaving && !m_droppedOnce) {
        m_droppedOnce = true;
        m_events->yield(call::Disconnected {});
    }
}

void LiveKitRoom::onRoomEvent(const proto::RoomEvent& event)
{
    switch (event.message_case()) {
    case proto::RoomEvent::kParticipantConnected: {
        Participant participant = participantFrom(event.participant_connected().info());
        // An identity that is already listed keeps its entry and publications. Its old handle goes
        // back and the new one takes its place, so one person never stands in the list twice.
        if (Participant* known = find(participant.identity)) {
            drop(known->handle);
            known->handle = participant.handle;
            known->name = participant.name;
            known->metadata = participant.metadata;
            announce(*known);
        } else {
            m_remote.append(participant);
            announce(m_remote.last());
        }
        break;
    }
    case proto::RoomEvent::kParticipantDisconnected: {
        const QString identity = text(event.participant_disconnected().participant_identity());
        for (qsizetype i = 0; i < m_remote.size(); ++i) {
            if (m_remote[i].identity != identity)
                continue;
            // The handles go back before the entry is removed, because the entry holds the only
            // record of them.
            dropParticipant(m_remote[i]);
            m_remote.removeAt(i);
            break;
        }
        if (identity == AudioRouting::translatorIdentity)
            m_events->yield(call::Translator { false });
        else if (!AudioRouting::isServiceIdentity(identity))
            m_events->yield(call::PartnerLeft {});
        break;
    }
    case proto::RoomEvent::kTrackPublished: {
        const auto& published = event.track_published();
        if (Participant* participant = find(text(published.participant_identity()))) {
            // Routed through the stored element, not a temporary copy, so that what route() notes
            // in `asked` is still there when the answer arrives.
            participant->publications.append(publicationFrom(published.publication()));
            route(*participant, participant->publications.last());
        } else {
            quint64 handle = published.publication().handle().id();
            drop(handle);
        }
        break;
    }
    case proto::RoomEvent::kTrackUnpublished: {
        if (Participant* participant = find(text(event.track_unpublished().participant_identity()))) {
            const QString sid = text(event.track_unpublished().publication_sid());
            for (qsizetype i = 0; i < participant->publications.size(); ++i) {
                if (participant->publications[i].sid == sid) {
                    dropPublication(participant->publications[i]);
                    participant->publications.removeAt(i);
                    break;
                }
            }
        }
        break;
    }
    case proto::RoomEvent::kTrackSubscribed: {
        const auto& track = event.track_subscribed().track();
        subscribed(
            text(event.track_subscribed().participant_identity()), track.handle().id(), text(track.info().sid()));
        break;
    }
    case proto::RoomEvent::kTrackUnsubscribed:
        unsubscribed(
            text(event.track_unsubscribed().participant_identity()), text(event.track_unsubscribed().track_sid()));
        break;
    case proto::RoomEvent::kTrackSubscriptionFailed:
        subscriptionFailed(
            text(event.track_subscription_failed().track_sid()), text(event.track_subscription_failed().error()));
        break;
    case proto::RoomEvent::kParticipantMetadataChanged: {
        const QString identity = text(event.participant_metadata_changed().participant_identity());
        const QString metadata = text(event.participant_metadata_changed().metadata());
        // The local language takes part in every routing decision, so a change of it means all
        // publications are looked at again. A remote change concerns that participant's tracks
        // only.
        if (identity == m_local.identity) {
            m_local.metadata = metadata;
            refreshAll();
        } else if (Participant* participant = find(identity)) {
            participant->metadata = metadata;
            announce(*participant);
            for (Publication& publication : participant->publications)
                route(*participant, publication);
        }
        break;
    }
    case proto::RoomEvent::kParticipantNameChanged:
        if (Participant* participant = find(text(event.participant_name_changed().participant_identity())))
            participant->name = text(event.participant_name_changed().name());
        break;
    case proto::RoomEvent::kDataPacketReceived: {
        const auto& packet = event.data_packet_received();
        if (!packet.has_user())
            break;
        const auto& user = packet.user();
        // Copies the bytes out of the library's buffer, which is given back further down once the
        // message has been read. A null pointer is passed on as an empty payload.
        const QByteArray payload(reinterpret_cast<const char*>(quintptr(user.data().data().data_ptr())),
            qsizetype(user.data().data().data_len()));
        quint64 buffer = user.data().handle().id();
        const std::optional<CallEvent> message = CallMessage::receive(text(user.topic()),
            text(packet.participant_identity()), user.data().data().data_ptr() ? payload : QByteArray());
        drop(buffer);
        if (message)
            m_events->yield(*message);
        break;
    }
    case proto::RoomEvent::kConnectionStateChanged:
        switch (event.connection_state_changed().state()) {
        case proto::CONN_DISCONNECTED:
            dropped();
            break;
        case proto::CONN_RECONNECTING:
            m_reconnecting = true;
            m_events->yield(call::Reconnecting {});
            break;
        case proto::CONN_CONNECTED:
            // The first connection also reports this state, but with no reconnect under way it
            // yields nothing. After a real one the participants are announced and routed again
            // before the app hears that the call is back.
            if (m_reconnecting) {
                m_reconnecting = false;
                refreshAll();
                m_events->yield(call::Reconnected {});
            }
            break;
        default:
            break;
        }
        break;
    case proto::RoomEvent::kDisconnected:
        dropped();
        break;
    default:
        break;
    }
}

// The returned value now owns the library's handle, so each caller must store it or drop it.
// Missing metadata leaves an empty string.
LiveKitRoom::Participant LiveKitRoom::participantFrom(const proto::OwnedParticipant& owned) const
{
    Participant participant;
    participant.handle = owned.handle().id();
    participant.identity = text(owned.info().identity());
    participant.name = text(owned.info().name());
    if (owned.info().has_metadata())
        participant.metadata = text(owned.info().metadata());
    return participant;
}

LiveKitRoom::Publication LiveKitRoom::publicationFrom(const proto::OwnedTrackPublication& owned)
{
    Publication publication;
    publication.handle = owned.handle().id();
    publication.sid = text(owned.info().sid());
    publication.name = text(owned.info().name());
    publication.audio = owned.info().kind() == proto::KIND_AUDIO;
    return publication;
}

// The pointer leads into m_remote: it holds only while the lock is held and until an entry is
// added or removed.
LiveKitRoom::Participant* LiveKitRoom::find(const QString& identity)
{
    for (Participant& participant : m_remote) {
        if (participant.identity == identity)
            return &participant;
    }
    return nullptr;
}

// May run several times for the same person, after a reconnect or a change of metadata, so the
// receiver has to take a repeated PartnerJoined as an update. Services other than the translator
// stay unmentioned.
void LiveKitRoom::announce(const Participant& participant)
{
    if (participant.identity == AudioRouting::translatorIdentity)
        m_events->yield(call::Translator { true });
    if (AudioRouting::isServiceIdentity(participant.identity))
        return;
    m_events->yield(call::PartnerJoined {
        .name = participant.name,
        .lang = ParticipantMetadata::value(participant.metadata, "lang"_L1),
        .user = ParticipantMetadata::value(participant.metadata, "user"_L1),
        .keep = ParticipantMetadata::keep(participant.metadata),
    });
}

void LiveKitRoom::route(Participant& participant, Publication& publication)
{
    if (!publication.audio)
        return;
    // Decided anew at each call from the track's name, both identities and both languages, so it
    // can be called as often as needed; a request goes out only when the answer changes.
    const bool wanted = AudioRouting::shouldSubscribe(publication.name, participant.identity, m_local.identity,
        ParticipantMetadata::value(m_local.metadata, "lang"_L1),
        ParticipantMetadata::value(participant.metadata, "lang"_L1));
    // Compared with what the library holds, or was asked and has not answered yet.
    if (wanted == publication.asked.value_or(publication.subscribed))
        return;
    // If a track was asked for and is no longer wanted before the answer came, `asked` goes from
    // true to false and a second request follows. When the first answer then arrives, subscribed()
    // leaves the false in place, because the later request is still open.
    publication.asked = wanted;
    proto::FfiRequest request;
    request.mutable_set_subscribed()->set_subscribe(wanted);
    request.mutable_set_subscribed()->set_publication_handle(publication.handle);
    call(request);
}

void LiveKitRoom::refreshAll()
{
    for (Participant& participant : m_remote) {
        announce(participant);
        for (Publication& publication : participant.publications)
            route(participant, publication);
    }
}

void LiveKitRoom::subscribed(const QString& identity, quint64 track, const QString& sid)
{
    Participant* participant = find(identity);
    Publication* publication = nullptr;
    if (participant) {
        for (Publication& candidate : participant->publications) {
            if (candidate.sid == sid)
                publication = &candidate;
        }
    }
    // The publication may have gone while the subscription was under way. The track's handle is
    // ours all the same and has to go back.
    if (!publication) {
        drop(track);
        return;
    }
    // A track can be subscribed again without an unsubscribe in between; the old handles would be
    // lost when the new ones are written over them.
    drop(publication->stream);
    drop(publication->track);
    publication->subscribed = true;
    publication->failures = 0;
    if (publication->asked == true)
        publication->asked.reset();
    publication->track = track;
    proto::FfiRequest request;
    auto* stream = request.mutable_new_audio_stream();
    stream->set_track_handle(track);
    stream->set_type(proto::AUDIO_STREAM_NATIVE);
    stream->set_sample_rate(sampleRate);
    stream->set_num_channels(1);
    publication->stream = call(request).new_audio_stream().stream().handle().id();
    // The caller's lock is still held, so a first frame that arrives on another library thread
    // waits in onAudioFrame() until the id is known. A stream handle of 0 means that no stream was
    // made, and the track stays silent.
    if (publication->stream) {
        m_ownStreams.insert(publication->stream);
        m_streamLevels.insert(publication->stream, {});
    }
}

void LiveKitRoom::unsubscribed(const QString& identity, const QString& sid)
{
    if (Participant* participant = find(identity)) {
        for (Publication& publication : participant->publications) {
            if (publication.sid != sid)
                continue;
            // The level and the queued samples are keyed by the stream handle, so they are removed
            // first: drop() sets the handle to 0. The publication itself stays listed and can be
            // subscribed again.
            m_streamLevels.remove(publication.stream);
            if (m_audio)
                m_audio->forgetStream(publication.stream);
            drop(publication.stream);
            drop(publication.track);
            publication.subscribed = false;
            if (publication.asked == false)
                publication.asked.reset();
        }
    }
}

void LiveKitRoom::subscriptionFailed(const QString& sid, const QString& error)
{
    // The library may name another participant than the publisher: the
    // track's id alone decides.
    for (Participant& participant : m_remote) {
        for (Publication& publication : participant.publications) {
            if (publication.sid != sid)
                continue;
            qCWarning(kirunRoom).noquote() << "subscribing to a track of" << participant.identity << "failed:" << error;
            // Both are cleared so that route() sees a difference again at the retry; with `asked`
            // still true it would take the request as open and send nothing.
            publication.asked.reset();
            publication.subscribed = false;
            const std::optional<std::chrono::milliseconds> delay = retryDelay(++publication.failures);
            if (!delay || !m_home)
                return;
            // This runs on a library thread, which need not have a Qt event loop for a timer. The
            // call is queued to the room's own thread and the timer is started there, bound to
            // m_home so that it goes with it. Only the track's id is kept, as the publication may
            // be gone by then.
            QMetaObject::invokeMethod(m_home.get(), [home = m_home.get(), delay, sid, weak = weak_from_this()] {
                QTimer::singleShot(*delay, home, [sid, weak] {
                    if (const auto room = weak.lock())
                        room->retrySubscription(sid);
                });
            });
            return;
        }
    }
}

void LiveKitRoom::retrySubscription(const QString& sid)
{
    const std::lock_guard guard(m_lock);
    if (m_leaving)
        return;
    // Looks the track up again rather than trusting the past: one that was unpublished is not
    // found, and one that is no longer wanted or is subscribed by now gets no request from
    // route().
    for (Participant& participant : m_remote) {
        for (Publication& publication : participant.publications) {
            if (publication.sid == sid)
                route(participant, publication);
        }
    }
}

void LiveKitRoom::onAudioFrame(const proto::AudioStreamEvent& event)
{
    if (!event.has_frame_received())
        return;
    const auto& frame = event.frame_received().frame();
    quint64 handle = frame.handle().id();
    const auto* samples = reinterpret_cast<const qint16*>(quintptr(frame.info().data_ptr()));
    // Samples over all channels: 480 per channel in one channel gives 480.
    const qsizetype count = qsizetype(frame.info().samples_per_channel()) * qsizetype(frame.info().num_channels());
    const std::lock_guard guard(m_lock);
    // Every channel hears every stream of the process: a frame of another
    // room's stream is that room's to read and give back.
    if (!m_ownStreams.contains(event.stream_handle()))
        return;
    // A closed stream has no level entry any more, but its id stays in m_ownStreams. A frame that
    // arrives late is therefore not measured or played, yet its handle is still given back below.
    auto level = m_streamLevels.find(event.stream_handle());
    if (level != m_streamLevels.end() && samples) {
        for (qsizetype i = 0; i < count; ++i)
            level->sumOfSquares += double(samples[i]) * double(samples[i]);
        level->samples += count;
        if (m_audio)
            m_audio->play(event.stream_handle(), samples, count);
    }
    // Comes last because the samples lie in the library's memory; play() has copied them into its
    // own queue by now.
    drop(handle);
}

void LiveKitRoom::addMicrophoneFrame(const qint16* samples, qsizetype count)
{
    // Called from the audio thread. This lock is the reason leave() takes the audio path out under
    // the lock but destroys it outside.
    const std::lock_guard guard(m_lock);
    for (qsizetype i = 0; i < count; ++i)
        m_microphoneLevel.sumOfSquares += double(samples[i]) * double(samples[i]);
    m_microphoneLevel.samples += count;
}

// Sends one set of levels per timer tick. Each stream's level is taken, and so reset, and the
// loudest one counts: partner streams at 0.1 and 0.3 give 0.3, not their sum. The translator has a
// value of its own, and other services are left out.
void LiveKitRoom::sampleLevels()
{
    const std::lock_guard guard(m_lock);
    call::Levels levels { m_microphoneLevel.take(), 0, 0 };
    for (const Participant& participant : std::as_const(m_remote)) {
        const bool translator = participant.identity == AudioRouting::translatorIdentity;
        if (!translator && AudioRouting::isServiceIdentity(participant.identity))
            continue;
        float loudest = 0;
        for (const Publication& publication : participant.publications) {
            auto level = m_streamLevels.find(publication.stream);
            if (publication.stream && level != m_streamLevels.end())
                loudest = std::max(loudest, level->take());
        }
        float& into = translator ? levels.translation : levels.peer;
        into = std::max(into, loudest);
    }
    m_events->yield(levels);
}

void LiveKitRoom::drop(quint64& handle)
{
    // 0 stands for no handle. Setting it to 0 afterwards makes a second drop harmless, which
    // dropAll() relies on when leave() has run before the destructor. The argument is a reference,
    // so callers need a variable to pass.
    if (handle)
        m_channel->dropHandle(handle);
    handle = 0;
}

void LiveKitRoom::dropPublication(Publication& publication)
{
    // As in unsubscribed(), everything keyed by the stream goes before its handle is cleared. The
    // handles then go back from the inside out: stream, track, publication.
    m_streamLevels.remove(publication.stream);
    if (m_audio)
        m_audio->forgetStream(publication.stream);
    drop(publication.stream);
    drop(publication.track);
    drop(publication.handle);
}

void LiveKitRoom::dropParticipant(Participant& participant)
{
    for (Publication& publication : participant.publications)
        dropPublication(publication);
    drop(participant.handle);
}

// The caller holds the lock. The room handle goes last, after everything that was obtained through
// it; a second run finds empty lists and zeros and does nothing.
void LiveKitRoom::dropAll()
{
    for (Participant& participant : m_remote)
        dropParticipant(participant);
    m_remote.clear();
    drop(m_local.handle);
    drop(m_track);
    drop(m_source);
    drop(m_roomHandle);
    m_streamLevels.clear();
}

} // namespace kirun::room
