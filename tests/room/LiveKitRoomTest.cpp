// The media room adapter over a recording channel fed with the library's events.
#include "KIRUN/room/LiveKitRoom.h"

#include "RecordingChannel.h"
#include "Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using namespace std::chrono_literals;
using Request = proto::FfiRequest;

namespace {

// Runs connect() to its end and records how it went. The exception is stored instead of thrown,
// and done is set either way, so a waiting test sees a failure at once and not as a timeout. Both
// pointers must outlive the coroutine.
QCoro::Task<> connectRoom(std::shared_ptr<room::LiveKitRoom> room, bool* done, std::exception_ptr* error)
{
    try {
        co_await room->connect(u"wss://media.test"_s, u"tok-1"_s);
    } catch (const std::exception&) {
        *error = std::current_exception();
    }
    *done = true;
}

QCoro::Task<> leaveRoom(std::shared_ptr<room::LiveKitRoom> room, bool* done)
{
    co_await room->leave();
    *done = true;
}

// Works like connectRoom() for the microphone: a refused switch ends up in error, and done is set
// in both cases.
QCoro::Task<> switchMicrophone(std::shared_ptr<room::LiveKitRoom> room, bool on, bool* done, std::exception_ptr* error)
{
    try {
        co_await room->setMicrophone(on);
    } catch (const std::exception&) {
        *error = std::current_exception();
    }
    *done = true;
}

// Plays the library's side of the conversation by hand. A test starts a coroutine on the room,
// waits for its request in the recording channel, and feeds back a prepared event carrying that
// request's id. Events from the room are collected in seen until events() takes them.
class LiveKitRoomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The consumer is attached before any connection, so the events raised while connecting
        // are collected too.
        room->events()->consume(
            &context, [this](const CallEvent& event) { seen.push_back(event); }, [this] { ended = true; });
    }

    // Connects with the given connect result; the error it raised, if any.
    std::exception_ptr connect(const char* result = "connect")
    {
        bool done = false;
        std::exception_ptr error;
        auto task = connectRoom(room, &done, &error);
        EXPECT_TRUE(waitUntil([&] { return !channel->requestsOf(Request::kConnect).empty(); }));
        proto::FfiEvent answer = fixture(result);
        // The fixture cannot know the id the room chose, so the id is copied from the latest
        // connect request; the answer is matched to its request by it.
        answer.mutable_connect()->set_async_id(
            channel->requestsOf(Request::kConnect).back().connect().request_async_id());
        channel->feed(answer);
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return error;
    }

    // Leaves the room and answers the disconnect request if one is sent. It may be called again,
    // or before a connection exists: leaving then finishes without an answer, and done ends the
    // first wait or the 2 s run out.
    void leave()
    {
        bool done = false;
        auto task = leaveRoom(room, &done);
        if (waitUntil([&] { return !channel->requestsOf(Request::kDisconnect).empty() || done; }, 2s) && !done) {
            proto::FfiEvent answer = fixture("disconnect_done");
            answer.mutable_disconnect()->set_async_id(
                channel->requestsOf(Request::kDisconnect).back().disconnect().request_async_id());
            channel->feed(answer);
        }
        EXPECT_TRUE(waitUntil([&] { return done; }));
    }

    // The events handed to the consumer so far, then forgotten.
    std::vector<CallEvent> events()
    {
        // An empty buffer means the events were taken out, and the short spin lets deliveries
        // still under way reach seen. The exchange empties seen, so the next call returns just
        // what came later.
        waitUntil([this] { return room->events()->buffered() == 0; }, 2s);
        spin(2ms);
        return std::exchange(seen, {});
    }

    // Lists the requests since the channel was made as (subscribe, publication handle), in the
    // order sent. The list is not reset between steps, so tests compare the whole history, its
    // size or its last entry.
    std::vector<std::pair<bool, quint64>> subscriptions()
    {
        std::vector<std::pair<bool, quint64>> found;
        for (const auto& request : channel->requestsOf(Request::kSetSubscribed))
            found.emplace_back(request.set_subscribed().subscribe(), request.set_subscribed().publication_handle());
        return found;
    }

    // A frame of `stream`; its own handle is the fixture's unless given.
    void feedFrame(
        quint64 stream, qint16 amplitude, std::vector<qint16>& samples, std::optional<quint64> handle = std::nullopt)
    {
        // The frame carries a bare pointer to these samples, so the caller owns the vector and
        // must keep it until the frame has been handled. 480 samples are 10 ms at 48 kHz.
        samples.assign(480, amplitude);
        proto::FfiEvent frame = fixture("audio_frame");
        frame.mutable_audio_stream_event()->set_stream_handle(stream);
        if (handle)
            frame.mutable_audio_stream_event()->mutable_frame_received()->mutable_frame()->mutable_handle()->set_id(
                *handle);
        frame.mutable_audio_stream_event()->mutable_frame_received()->mutable_frame()->mutable_info()->set_data_ptr(
            quintptr(samples.data()));
        channel->feed(frame);
    }

    // Declared first and therefore destroyed last, so the consumer's context outlives the room.
    // The channel likewise has to precede the room, whose initializer uses it.
    QObject context;
    std::shared_ptr<RecordingChannel> channel = std::make_shared<RecordingChannel>();
    // The exact event lists in these tests rely on levelInterval being 0: Levels appear where a
    // test calls sampleLevels() and nowhere else.
    std::shared_ptr<room::LiveKitRoom> room = room::LiveKitRoom::create(
        channel, { .levelInterval = 0ms, .connectTimeout = 1000ms, .answerTimeout = 5000ms, .audio = false });
    std::vector<CallEvent> seen;
    bool ended = false;
};

// What the connect fixture says about bob. It is expected again after my own metadata changes and
// after a reconnection, because the room then announces those present anew.
const CallEvent bobJoined = call::PartnerJoined { u"Bob"_s, u"fr"_s, u"U2"_s, true };

// Checks the order of a connection: the connect request first, the readiness request right behind
// the answer, then one subscription. The events arrive with the translator ahead of bob.
TEST_F(LiveKitRoomTest, ConnectsWithoutAutoSubscriptionReadiesAndRoutes)
{
    ASSERT_FALSE(connect());
    const auto requests = channel->requests();
    // Stops the test here if requests are absent, since the lines below index into the list.
    ASSERT_GE(requests.size(), size_t(3));
    ASSERT_EQ(requests[0].message_case(), Request::kConnect);
    EXPECT_EQ(requests[0].connect().url(), "wss://media.test");
    EXPECT_EQ(requests[0].connect().token(), "tok-1");
    EXPECT_FALSE(requests[0].connect().options().auto_subscribe());
    ASSERT_EQ(requests[1].message_case(), Request::kReadyForRoomEvent); // right after the result
    EXPECT_EQ(requests[1].ready_for_room_event().room_handle(), 10u);
    // Only the translator's track for alice: not bob's, not bob (fr), not the recorder, not the camera.
    EXPECT_EQ(subscriptions(), (std::vector<std::pair<bool, quint64>> { { true, 30 } }));
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::Translator { true }, bobJoined }));
}

// A refusal must come out as a RoomError; another type would leave the catch below and fail the
// test.
TEST_F(LiveKitRoomTest, ARefusedConnectionIsARoomErrorWithASentence)
{
    const std::exception_ptr error = connect("connect_refused");
    ASSERT_TRUE(error);
    try {
        std::rethrow_exception(error);
    } catch (const RoomError& roomError) {
        EXPECT_FALSE(roomError.sentence().isEmpty());
        // The library's raw system error text must not show through in the sentence.
        EXPECT_FALSE(roomError.sentence().contains(u"os error"_s));
    }
    // Without a room there is nothing to make ready and nobody to announce.
    EXPECT_TRUE(channel->requestsOf(Request::kReadyForRoomEvent).empty());
    EXPECT_TRUE(events().empty());
}

TEST_F(LiveKitRoomTest, MyLanguageDecidesWhetherIHearBobAndOnlyChangesAreSent)
{
    ASSERT_FALSE(connect());
    events();
    // The requests are compared straight after feed(), so the room has to send them before feed()
    // returns.
    channel->feed("local_metadata_fr");
    EXPECT_EQ(subscriptions(), (std::vector<std::pair<bool, quint64>> { { true, 30 }, { true, 32 } }));
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::Translator { true }, bobJoined }));
    channel->feed("local_metadata_fr");
    EXPECT_EQ(subscriptions().size(), size_t(2)); // nothing changed, nothing sent
    channel->feed("local_metadata_de");
    EXPECT_EQ(subscriptions().back(), std::make_pair(false, quint64(32))); // unsubscribed again
}

// The opposite change to the test above: bob's language moves from fr to de while mine stays as it
// was at connect. We now share a language, so track 32 is subscribed. Bob alone is announced
// again, without a repeated Translator event.
TEST_F(LiveKitRoomTest, RemoteMetadataIsReadWhenItChanges)
{
    ASSERT_FALSE(connect());
    events();
    channel->feed("remote_metadata");
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::PartnerJoined { u"Bob"_s, u"de"_s, std::nullopt, false } }));
    EXPECT_EQ(subscriptions().back(), std::make_pair(true, quint64(32)));
}

// A participant without name or metadata is still announced, with an empty name and no language.
// The one subscription counted at the end is the translator's from connect.
TEST_F(LiveKitRoomTest, AHumanWithoutNameOrMetadata)
{
    ASSERT_FALSE(connect());
    events();
    channel->feed("carol_connected");
    channel->feed("carol_published");
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::PartnerJoined { u""_s, std::nullopt, std::nullopt, false } }));
    EXPECT_EQ(subscriptions().size(), size_t(1)); // no common language: not heard
}

TEST_F(LiveKitRoomTest, CallMessagesOnlyFromTheServiceOnTheirTopic)
{
    ASSERT_FALSE(connect());
    events();
    const QByteArray ended = R"({"type":"call_ended"})";
    // An empty sender is the service itself. The first two rows pass; the next two have the right
    // topic but a sender that may not speak for the service, and the last has the right sender on
    // a foreign topic.
    const struct
    {
        const char* topic;
        const char* sender;
        bool accepted;
    } rows[] = {
        { "kirun", "", true },
        { "kirun", "kirun-translator", true },
        { "kirun", "bob", false },
        { "kirun", "kirun-recorder", false },
        { "chat", "", false },
    };
    // Rows use the buffer handles 501 to 505, so a handle found in dropped() can only have been
    // released by the packet of its own row.
    quint64 buffer = 500;
    for (const auto& row : rows) {
        proto::FfiEvent packet = fixture("data_packet");
        auto* received = packet.mutable_room_event()->mutable_data_packet_received();
        received->set_participant_identity(row.sender);
        received->mutable_user()->set_topic(row.topic);
        received->mutable_user()->mutable_data()->mutable_handle()->set_id(++buffer);
        // The packet points into the JSON text without copying it. The text is declared outside
        // the loop and so outlives every packet.
        received->mutable_user()->mutable_data()->mutable_data()->set_data_ptr(quintptr(ended.constData()));
        received->mutable_user()->mutable_data()->mutable_data()->set_data_len(quint64(ended.size()));
        channel->feed(packet);
        const auto got = events();
        EXPECT_EQ(got.size(), row.accepted ? 1u : 0u) << row.topic << " from " << row.sender;
        // The release is checked for refused packets as well: a message that is ignored still
        // hands its buffer over, and skipping the release would leak it.
        const auto dropped = channel->dropped();
        EXPECT_NE(std::find(dropped.begin(), dropped.end(), buffer), dropped.end()); // the buffer is given back
    }
}

// A call reads no text or byte streams and no data tracks: each reader or
// track such an event hands over is given back at once, once, whichever room
// the event names.
TEST_F(LiveKitRoomTest, StreamReadersAndDataTracksAreGivenBack)
{
    ASSERT_FALSE(connect());
    events();
    // The room handle is taken from a fixture that belongs to the connected room, so ours + 1 is
    // certain to name a different one.
    const quint64 ours = fixture("data_packet").room_event().room_handle();
    const struct
    {
        const char* name;
        quint64 room;
        // Each kind of event keeps its handle in a different message. Lambdas without captures
        // convert to this plain function pointer, which lets one loop fill them all.
        void (*handOver)(proto::RoomEvent&, quint64);
    } rows[] = {
        { "text stream", ours,
            [](proto::RoomEvent& e, quint64 h) {
                e.mutable_text_stream_opened()->mutable_reader()->mutable_handle()->set_id(h);
            } },
        { "byte stream", ours,
            [](proto::RoomEvent& e, quint64 h) {
                e.mutable_byte_stream_opened()->mutable_reader()->mutable_handle()->set_id(h);
            } },
        { "data track", ours,
            [](proto::RoomEvent& e, quint64 h) {
                e.mutable_data_track_published()->mutable_track()->mutable_handle()->set_id(h);
            } },
        { "text stream of another room", ours + 1,
            [](proto::RoomEvent& e, quint64 h) {
                e.mutable_text_stream_opened()->mutable_reader()->mutable_handle()->set_id(h);
            } },
    };
    quint64 handle = 700;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        proto::FfiEvent event;
        event.mutable_room_event()->set_room_handle(row.room);
        row.handOver(*event.mutable_room_event(), ++handle);
        channel->feed(event);
        const auto dropped = channel->dropped();
        // Exactly one: 0 would be a leak, and 2 a release of a handle that may already belong to
        // something else.
        EXPECT_EQ(std::count(dropped.begin(), dropped.end(), handle), 1);
    }
    // None of these events may reach the consumer as a call event.
    EXPECT_TRUE(events().empty());
}

TEST_F(LiveKitRoomTest, LevelsComeFromTheSubscribedStreams)
{
    ASSERT_FALSE(connect());
    events();
    // Without a stream the sample is still delivered, with all three levels at 0.
    room->sampleLevels();
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::Levels { 0, 0, 0 } }));

    channel->feed("translator_track_subscribed");
    const auto streams = channel->requestsOf(Request::kNewAudioStream);
    ASSERT_EQ(streams.size(), size_t(1));
    EXPECT_EQ(streams[0].new_audio_stream().track_handle(), 40u);
    EXPECT_EQ(streams[0].new_audio_stream().sample_rate(), 48000u);
    // The latest handle the channel gave out belongs to the stream just created. It has to be read
    // before the next feed, which may create another.
    const quint64 translatorStream = channel->lastHandle();

    channel->feed("local_metadata_fr");
    channel->feed("bob_track_subscribed");
    const quint64 bobStream = channel->lastHandle();
    std::vector<qint16> translatorSamples, bobSamples;
    feedFrame(translatorStream, 16384, translatorSamples);
    feedFrame(bobStream, 8192, bobSamples);
    // Takes away what the language change announced, so that the first event after sampling is the
    // Levels one; std::get would throw on another type.
    events();
    room->sampleLevels();
    const auto sample = std::get<call::Levels>(events().at(0));
    // A constant amplitude gives its own share of full scale: 16384 / 32768 = 0.5 for the
    // translator's stream and 8192 / 32768 = 0.25 for bob's.
    EXPECT_NEAR(sample.translation, 0.5, 0.001);
    EXPECT_NEAR(sample.peer, 0.25, 0.001);
    EXPECT_EQ(sample.me, 0);
    // Both frames kept the fixture's handle 41, so two releases of it are expected, one for each
    // frame.
    const auto dropped = channel->dropped();
    EXPECT_EQ(std::count(dropped.begin(), dropped.end(), quint64(41)), 2); // every frame given back

    room->sampleLevels(); // nothing new since: silence
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::Levels { 0, 0, 0 } }));

    channel->feed("bob_track_unsubscribed");
    // Unsubscribing releases the stream the room made as well as handle 42.
    const auto afterUnsubscribe = channel->dropped();
    EXPECT_NE(std::find(afterUnsubscribe.begin(), afterUnsubscribe.end(), bobStream), afterUnsubscribe.end());
    EXPECT_NE(std::find(afterUnsubscribe.begin(), afterUnsubscribe.end(), quint64(42)), afterUnsubscribe.end());

    // A late frame of Bob's stream is still given back; a frame of a stream
    // this room never made is another room's (every channel hears every
    // stream) and is left alone. Both frames get handles no stream has.
    constexpr quint64 lateFrame = 90001, foreignFrame = 90002;
    // The frames get a vector each, as both vectors must stay valid while the room may still look
    // at them.
    std::vector<qint16> late, foreign;
    feedFrame(bobStream, 8192, late, lateFrame);
    feedFrame(bobStream + 1000, 8192, foreign, foreignFrame);
    events();
    const auto atEnd = channel->dropped();
    // One release for the late frame, though its stream is already gone. Releasing the foreign one
    // would take it from the room that owns it.
    EXPECT_EQ(std::count(atEnd.begin(), atEnd.end(), lateFrame), 1);
    EXPECT_EQ(std::count(atEnd.begin(), atEnd.end(), foreignFrame), 0);
}

// The participants are announced again between Reconnecting and Reconnected, so a consumer that
// sees Reconnected already knows who is there.
TEST_F(LiveKitRoomTest, ReconnectionAnnouncesBeforeReconnected)
{
    ASSERT_FALSE(connect());
    events();
    channel->feed("reconnecting");
    channel->feed("reconnected");
    EXPECT_EQ(events(),
        (std::vector<CallEvent> { call::Reconnecting {}, call::Translator { true }, bobJoined, call::Reconnected {} }));
}

// Both events mean the connection is lost. The first one is reported, and the panic after it must
// not report the same loss again.
TEST_F(LiveKitRoomTest, ADropOrAPanicIsOneDisconnected)
{
    ASSERT_FALSE(connect());
    events();
    channel->feed("dropped");
    channel->feed("panic");
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::Disconnected {} }));
}

// A panic before connecting must leave no mark: the connection afterwards succeeds, and the second
// panic still gives its one Disconnected.
TEST_F(LiveKitRoomTest, APanicCountsAsADrop)
{
    channel->feed("panic"); // before any connection: nothing
    ASSERT_FALSE(connect());
    events();
    channel->feed("panic");
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::Disconnected {} }));
}

// An event of another room and the recorder's departure produce nothing; bob and the translator
// each produce their own event, in the order they left.
TEST_F(LiveKitRoomTest, ParticipantsLeaving)
{
    ASSERT_FALSE(connect());
    events();
    channel->feed("other_room_event");
    channel->feed("recorder_disconnected");
    channel->feed("bob_disconnected");
    channel->feed("translator_disconnected");
    EXPECT_EQ(events(), (std::vector<CallEvent> { call::PartnerLeft {}, call::Translator { false } }));
    const auto dropped = channel->dropped();
    // The room must release these handles as the participants go, without waiting for leave().
    // This looks for presence only; that no handle is released twice is checked in
    // LeavesOnceAndGivesBackEveryHandle.
    for (const quint64 handle : { 20, 21, 22, 30, 31, 32, 33, 34 })
        EXPECT_NE(std::find(dropped.begin(), dropped.end(), handle), dropped.end()) << handle;
}

// A subscription counts once the library confirms it: a pass while it is
// asked for asks nothing more, a failed one is asked for again, and a
// confirmed one is left alone.
TEST_F(LiveKitRoomTest, AFailedSubscriptionIsAskedForAgain)
{
    ASSERT_FALSE(connect());
    // Counts the subscribe requests for track 30 over the whole history, so the expected number
    // goes up by one with each new attempt.
    const auto toTranslator = [&] {
        const auto asked = subscriptions();
        return std::count(asked.begin(), asked.end(), std::make_pair(true, quint64(30)));
    };
    // This one was sent while connecting, and the test has fed no confirmation for it yet.
    ASSERT_EQ(toTranslator(), 1);
    channel->feed("local_metadata_de"); // a full pass while the answer is out
    events();
    EXPECT_EQ(toTranslator(), 1);

    channel->feed("translator_subscription_failed");
    // The retry need not come at once, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return toTranslator() == 2; }, 3s)) << "the failed subscription was not asked again";
    channel->feed("translator_track_subscribed");
    channel->feed("local_metadata_de");
    events();
    // Gives a delayed retry time to show up. The count staying at 2 shows that neither the
    // confirmation nor the pass after it asked again.
    spin(600ms);
    EXPECT_EQ(toTranslator(), 2);
}

// Hanging up while the translation plays: library threads hand frames to the
// speaker while the room leaves and its audio path goes (ThreadSanitizer
// watches this in its own test run).
TEST(LiveKitRoomAudio, LeavingWhileFramesPlay)
{
    // One channel serves all three rounds, so its requests add up: round 0 waits for one connect
    // request, round 2 for three, and back() is the current round's.
    const auto channel = std::make_shared<RecordingChannel>();
    for (int round = 0; round < 3; ++round) {
        // A new room for each round, this time with its audio path switched on, which the fixture
        // leaves out.
        const auto room = room::LiveKitRoom::create(
            channel, { .levelInterval = 0ms, .connectTimeout = 1000ms, .answerTimeout = 5000ms, .audio = true });
        bool done = false;
        std::exception_ptr error;
        auto connecting = connectRoom(room, &done, &error);
        ASSERT_TRUE(
            waitUntil([&] { return channel->requestsOf(Request::kConnect).size() == static_cast<size_t>(round) + 1; }));
        proto::FfiEvent answer = fixture("connect");
        answer.mutable_connect()->set_async_id(
            channel->requestsOf(Request::kConnect).back().connect().request_async_id());
        channel->feed(answer);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // The flag is used again for the microphone. Left at true, it would end the wait below
        // before the switch had finished.
        done = false;
        auto switching = switchMicrophone(room, true, &done, &error);
        ASSERT_TRUE(waitUntil(
            [&] { return channel->requestsOf(Request::kPublishTrack).size() == static_cast<size_t>(round) + 1; }));
        proto::FfiEvent published = fixture("publish_done");
        published.mutable_publish_track()->set_async_id(
            channel->requestsOf(Request::kPublishTrack).back().publish_track().request_async_id());
        channel->feed(published);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        ASSERT_FALSE(error);
        channel->feed("translator_track_subscribed");
        const quint64 stream = channel->lastHandle();

        std::atomic<bool> stop = false;
        std::vector<std::thread> players;
        for (int player = 0; player < 3; ++player) {
            players.emplace_back([&] {
                // Samples and frame belong to the thread that feeds them, so the threads share
                // nothing but the channel, the stream's number and the stop flag.
                std::vector<qint16> samples(480, 4000);
                proto::FfiEvent frame = fixture("audio_frame");
                frame.mutable_audio_stream_event()->set_stream_handle(stream);
                frame.mutable_audio_stream_event()
                    ->mutable_frame_received()
                    ->mutable_frame()
                    ->mutable_info()
                    ->set_data_ptr(quintptr(samples.data()));
                while (!stop)
                    channel->feed(frame);
            });
        }
        // Lets frames flow before the room starts to leave, so that leaving overlaps with playing.
        spin(50ms);
        bool left = false;
        auto leaving = leaveRoom(room, &left);
        // The wait also ends when the room has left without a disconnect request, and then no
        // answer is fed.
        if (waitUntil(
                [&] {
                    return channel->requestsOf(Request::kDisconnect).size() == static_cast<size_t>(round) + 1 || left;
                },
                2s)
            && !left) {
            proto::FfiEvent disconnected = fixture("disconnect_done");
            disconnected.mutable_disconnect()->set_async_id(
                channel->requestsOf(Request::kDisconnect).back().disconnect().request_async_id());
            channel->feed(disconnected);
        }
        // EXPECT and not ASSERT while the threads run: ASSERT would return before the joins, and
        // destroying a joinable std::thread ends the program.
        EXPECT_TRUE(waitUntil([&] { return left; }));
        // Frames keep coming for a moment after the room has left, so late ones are covered too.
        spin(20ms);
        stop = true;
        // The threads hold references to variables of this round, so they are joined before those
        // go out of scope.
        for (std::thread& player : players)
            player.join();
    }
}

// Checks ownership over a whole call: what the connect answer and the translator's subscription
// handed over, and the stream the room created, all come back through dropped(), each once.
TEST_F(LiveKitRoomTest, LeavesOnceAndGivesBackEveryHandle)
{
    ASSERT_FALSE(connect());
    channel->feed("translator_track_subscribed");
    const quint64 stream = channel->lastHandle();
    leave();
    // Leaving again must complete without sending a second disconnect request, as the count below
    // shows.
    leave();
    EXPECT_EQ(channel->requestsOf(Request::kDisconnect).size(), size_t(1));
    // Leaving closes the event stream, which the consumer learns through its second callback.
    EXPECT_TRUE(waitUntil([&] { return ended; }));
    channel->feed("dropped"); // after leave: no disconnected
    // seen still holds the events from connecting, as events() was not called here. A Disconnected
    // raised now would be the last of them.
    EXPECT_TRUE(seen.empty() || !std::holds_alternative<call::Disconnected>(seen.back()));
    const auto dropped = channel->dropped();
    // The set folds repeated handles together, so it is smaller than the list when one was
    // released twice.
    const std::set<quint64> given(dropped.begin(), dropped.end());
    for (const quint64 handle : { quint64(10), quint64(11), quint64(20), quint64(21), quint64(22), quint64(30),
             quint64(31), quint64(32), quint64(33), quint64(34), quint64(40), stream })
        EXPECT_TRUE(given.count(handle)) << handle;
    EXPECT_EQ(given.size(), dropped.size()); // none twice
}

// Hangs up while the connect answer is still out. An answer that arrives afterwards has opened a
// room nobody wants, so it is made ready and then disconnected at once.
TEST_F(LiveKitRoomTest, LeavingWhileConnectingReadiesThenDisconnects)
{
    bool connected = false;
    std::exception_ptr error;
    auto task = connectRoom(room, &connected, &error);
    ASSERT_TRUE(waitUntil([&] { return !channel->requestsOf(Request::kConnect).empty(); }));
    // This has to finish although the connection has no result yet.
    leave();
    proto::FfiEvent answer = fixture("connect");
    answer.mutable_connect()->set_async_id(channel->requestsOf(Request::kConnect).back().connect().request_async_id());
    channel->feed(answer);
    ASSERT_TRUE(waitUntil([&] { return connected; }));
    const auto requests = channel->requests();
    // Exactly connect, ready and disconnect: no track is subscribed in a room that is being left,
    // and no participant is announced.
    ASSERT_EQ(requests.size(), size_t(3));
    EXPECT_EQ(requests[1].message_case(), Request::kReadyForRoomEvent);
    EXPECT_EQ(requests[2].message_case(), Request::kDisconnect);
    EXPECT_TRUE(events().empty());
}

// Covers the microphone's whole course: refused before connecting, published at the first
// switch-on, and from then on muted and unmuted on the same track.
TEST_F(LiveKitRoomTest, TheMicrophoneIsPublishedOnceThenMuted)
{
    {
        // A scope of its own keeps this expected error apart from the one checked after
        // connecting.
        bool done = false;
        std::exception_ptr error;
        auto task = switchMicrophone(room, true, &done, &error);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        EXPECT_TRUE(error); // not connected yet
    }
    ASSERT_FALSE(connect());
    bool done = false;
    std::exception_ptr error;
    auto on = switchMicrophone(room, true, &done, &error);
    ASSERT_TRUE(waitUntil([&] { return !channel->requestsOf(Request::kPublishTrack).empty(); }));
    // Copied out because its id is needed for the answer below. Handle 11 is the local
    // participant's, and leaving has to release it as well.
    const auto publish = channel->requestsOf(Request::kPublishTrack).back().publish_track();
    EXPECT_EQ(publish.local_participant_handle(), 11u);
    EXPECT_EQ(publish.options().source(), proto::SOURCE_MICROPHONE);
    const auto source = channel->requestsOf(Request::kNewAudioSource).at(0).new_audio_source();
    EXPECT_EQ(source.type(), proto::AUDIO_SOURCE_NATIVE);
    EXPECT_EQ(source.sample_rate(), 48000u);
    EXPECT_EQ(source.num_channels(), 1u);
    proto::FfiEvent published = fixture("publish_done");
    // Switching on completes once the library confirms the publication under this id.
    published.mutable_publish_track()->set_async_id(publish.request_async_id());
    channel->feed(published);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(error);
    const auto dropped = channel->dropped();
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), quint64(60)), dropped.end()); // the publication is not kept

    // Off, then on again. The test feeds no answer here, so the switch must complete without one.
    for (const bool state : { false, true }) {
        done = false;
        auto task = switchMicrophone(room, state, &done, &error);
        ASSERT_TRUE(waitUntil([&] { return done; }));
        // The request says muted, the opposite of on: switching to false sends mute true.
        EXPECT_EQ(channel->requestsOf(Request::kLocalTrackMute).back().local_track_mute().mute(), !state);
    }
    // Still one source and one publication after both switches, so turning the microphone on again
    // reuses the published track.
    EXPECT_EQ(channel->requestsOf(Request::kNewAudioSource).size(), size_t(1));
    EXPECT_EQ(channel->requestsOf(Request::kPublishTrack).size(), size_t(1));
}

} // namespace
