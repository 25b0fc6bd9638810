// The room's event stream: many producer threads, one consumer.
#include "KirunKit/call/CallEventStream.h"
#include "Wait.h"

#include <QObject>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace kirun;
using namespace std::chrono_literals;

namespace {

TEST(CallEventStream, FourProducersEachEventOnceInProducerOrder)
{
    constexpr int producers = 4;
    constexpr int perProducer = 2000;
    const auto stream = CallEventStream::create();
    QObject context;
    // The callbacks fill `seen` and set `ended` without a lock, so the test relies on them running
    // on this thread, where `context` lives, while waitUntil waits.
    std::vector<std::vector<int>> seen(producers);
    bool ended = false;
    stream->consume(
        &context,
        [&](const CallEvent& event) {
            // Producer in `translation`, sequence number in `peer`.
            const auto& levels = std::get<call::Levels>(event);
            // Both numbers travel as floats; values below 2000 are exact in a float, so the casts
            // give back the index and sequence number unchanged.
            seen[size_t(levels.translation)].push_back(int(levels.peer));
        },
        [&] { ended = true; });

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([stream, p] {
            for (int i = 0; i < perProducer; ++i)
                stream->yield(call::Levels { 0, float(p), float(i) });
        });
    }
    // Joining comes before finish(), since an event yielded after finish() is dropped and the
    // counts below would come up short.
    for (auto& thread : threads)
        thread.join();
    stream->finish();
    // If this event got through, it would land in `seen[0]` as entry 2001 and fail the size check.
    stream->yield(call::Levels { 0, 0, -1 }); // after finish: dropped

    ASSERT_TRUE(test::waitUntil([&] { return ended; }));
    for (int p = 0; p < producers; ++p) {
        ASSERT_EQ(seen[size_t(p)].size(), size_t(perProducer)) << p;
        for (int i = 0; i < perProducer; ++i)
            ASSERT_EQ(seen[size_t(p)][size_t(i)], i) << p;
    }
}

TEST(CallEventStream, BuffersBeforeTheConsumerAndStopsWhenCancelled)
{
    const auto stream = CallEventStream::create();
    stream->yield(call::Reconnecting {});
    stream->yield(call::Reconnected {});
    QObject context;
    std::vector<CallEvent> seen;
    bool ended = false;
    stream->consume(
        &context,
        [&](const CallEvent& event) {
            seen.push_back(event);
            // Cancelling from inside the handler, on the second event, must keep the CallEnded
            // yielded below from arriving.
            if (seen.size() == 2)
                stream->cancel(); // as the model does when the call ends
        },
        [&] { ended = true; });
    stream->yield(call::CallEnded {});
    // There is no condition to wait for when proving that nothing arrives, so the loop runs for a
    // fixed time.
    test::spin(50ms);
    EXPECT_EQ(seen, (std::vector<CallEvent> { call::Reconnecting {}, call::Reconnected {} }));
    stream->finish();
    test::spin(20ms);
    // A cancelled stream stays silent about its end too, even though finish() was called.
    EXPECT_FALSE(ended);
}

TEST(CallEventStream, EndsAfterTheBufferedEvents)
{
    const auto stream = CallEventStream::create();
    QObject context;
    std::vector<CallEvent> seen;
    int ends = 0;
    stream->yield(call::PartnerLeft {});
    stream->finish();
    // The second finish() must not report a second end; the later spin gives one time to show up.
    stream->finish();
    stream->consume(
        &context, [&](const CallEvent& event) { seen.push_back(event); }, [&] { ++ends; });
    ASSERT_TRUE(test::waitUntil([&] { return ends == 1; }));
    EXPECT_EQ(seen, (std::vector<CallEvent> { call::PartnerLeft {} }));
    test::spin(20ms);
    EXPECT_EQ(ends, 1);
}

} // namespace
