#pragma once

#include "KIRUN/room/FfiChannel.h"
#include "KirunKit/call/CallRoom.h"

#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace livekit::proto {
class FfiEvent;
class FfiRequest;
class FfiResponse;
class OwnedParticipant;
class OwnedTrackPublication;
class RoomEvent;
class AudioStreamEvent;
class ConnectCallback;
} // namespace livekit::proto

namespace kirun::room {

class AudioPath;

// The call's media room over the LiveKit client core. It connects without
// automatic subscription and decides every remote audio track itself (the
// translator's track for this user, a human only when both speak the same
// language), turns the library's room events into CallEvents, takes call
// messages only from the service, samples levels every 100 ms and leaves once.
//
// The library lists no participants, so the room keeps a mirror of them from
// the connect result and the room events, and gives back every handle the
// library handed over when its object goes.
class LiveKitRoom : public CallRoom, public std::enable_shared_from_this<LiveKitRoom>
{
public:
    struct Options
    {
        std::chrono::milliseconds levelInterval { 100 }; // 0: levels only through sampleLevels()
        std::chrono::milliseconds connectTimeout { 1000 }; // per signal attempt
        std::chrono::milliseconds answerTimeout { 20000 }; // for the library's callbacks
        bool audio = true; // run the microphone and speaker path
    };

    // Opens the process's library. Raises RoomError.
    static std::shared_ptr<LiveKitRoom> create();
    static std::shared_ptr<LiveKitRoom> create(std::shared_ptr<FfiChannel> channel, Options options);
    ~LiveKitRoom() override;

    QCoro::Task<> connect(QString url, QString token) override;
    QCoro::Task<> setMicrophone(bool enabled) override;
    QCoro::Task<> leave() override;
    std::shared_ptr<CallEventStream> events() override { return m_events; }

    // One level sample now (the timer calls it every interval).
    void sampleLevels();

    // Audio frames for the levels and the speaker: the processed microphone
    // (48 kHz mono), from the audio path.
    void addMicrophoneFrame(const qint16* samples, qsizetype count);

private:
    struct Publication
    {
        quint64 handle = 0;
        QString sid;
        QString name;
        bool audio = false;
        bool subscribed = false; // as the library last reported
        std::optional<bool> asked; // what we asked for and the library has not confirmed yet
        int failures = 0; // subscriptions the library reported failed in a row
        quint64 track = 0; // while subscribed
        quint64 stream = 0; // the audio stream of that track
    };
    struct Participant
    {
        quint64 handle = 0;
        QString identity;
        QString name;
        std::optional<QString> metadata;
        QList<Publication> publications;
    };
    struct Level
    {
        double sumOfSquares = 0;
        qint64 samples = 0;
        float take();
    };

    LiveKitRoom(std::shared_ptr<FfiChannel> channel, Options options);
    void start();

    livekit::proto::FfiResponse call(const livekit::proto::FfiRequest& request);
    quint64 nextAsyncId();
    QFuture<livekit::proto::FfiEvent> expect(quint64 asyncId);
    void onEvent(const QByteArray& bytes);
    void onRoomEvent(const livekit::proto::RoomEvent& event);
    void giveBackUnused(const livekit::proto::RoomEvent& event);
    void onConnected(const livekit::proto::ConnectCallback& callback);
    void onAudioFrame(const livekit::proto::AudioStreamEvent& event);
    void resolve(quint64 asyncId, const livekit::proto::FfiEvent& event);

    // All below with m_lock held.
    Participant participantFrom(const livekit::proto::OwnedParticipant& owned) const;
    static Publication publicationFrom(const livekit::proto::OwnedTrackPublication& owned);
    Participant* find(const QString& identity);
    void announce(const Participant& participant);
    void route(Participant& participant, Publication& publication);
    void refreshAll();
    void subscribed(const QString& identity, quint64 track, const QString& sid);
    void unsubscribed(const QString& identity, const QString& sid);
    void subscriptionFailed(const QString& sid, const QString& error);
    void retrySubscription(const QString& sid);
    void dropPublication(Publication& publication);
    void dropParticipant(Participant& participant);
    void dropAll();
    void sendDisconnect();
    void drop(quint64& handle);
    void dropped(); // the connection ended without leave

    std::shared_ptr<FfiChannel> m_channel;
    Options m_options;
    std::shared_ptr<CallEventStream> m_events = CallEventStream::create();

    std::recursive_mutex m_lock;
    bool m_leaving = false;
    bool m_wasConnected = false;
    bool m_droppedOnce = false;
    bool m_reconnecting = false;
    bool m_disconnectSent = false;
    quint64 m_connectAsyncId = 0;
    quint64 m_nextAsyncId = 1;
    quint64 m_roomHandle = 0;
    Participant m_local;
    QList<Participant> m_remote;
    QHash<quint64, std::shared_ptr<QPromise<livekit::proto::FfiEvent>>> m_pending;
    QHash<quint64, Level> m_streamLevels; // by audio stream handle
    QSet<quint64> m_ownStreams; // every stream this room made, so late frames are still given back
    Level m_microphoneLevel;

    // The microphone: a native source and its track, made at the first switch-on.
    quint64 m_source = 0;
    quint64 m_track = 0;

    std::unique_ptr<QTimer> m_levelTimer;
    // Written on the main thread under m_lock; the library's threads play
    // frames through it under m_lock.
    std::unique_ptr<AudioPath> m_audio;
    // Lives on the thread that made the room: retries are timed there.
    std::unique_ptr<QObject> m_home;
};

} // namespace kirun::room
