// Answers that stop before their end, from a server speaking raw HTTP: only a
// complete answer is an answer; anything cut short is a transport failure.
#include "KirunKit/client/AuthSession.h"
#include "RawServer.h"
#include "SessionFixture.h"

namespace {

using namespace kirun;
using namespace kirun::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

const QByteArray tenBytes = "0123456789";

template<typename T> APIRequest<T> quick(const char* path)
{
    APIRequest<T> request = get<T>(path, false);
    request.timeout = 0.5;
    return request;
}

struct Row
{
    const char* name;
    QByteArray reply;
    RawServer::Then then;
    // Set for answers that are whole; otherwise the call must fail with `network`.
    std::optional<QByteArray> body;
};

TEST(CutAnswers, OnlyACompleteBodyIsAnAnswer)
{
    const Row rows[] = {
        // Whole answers, however they mark their end.
        { "length given", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" + tenBytes, RawServer::Then::stall,
            tenBytes },
        { "ended by closing", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + tenBytes, RawServer::Then::close,
            tenBytes },
        { "chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\na\r\n" + tenBytes + "\r\n0\r\n\r\n",
            RawServer::Then::stall, tenBytes },
        // Cut short.
        { "closed mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + tenBytes, RawServer::Then::close, {} },
        { "stalled mid-body", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + tenBytes, RawServer::Then::stall, {} },
        { "stalled after the headers", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", RawServer::Then::stall, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RawServer server(row.reply, row.then);
        ASSERT_TRUE(server.start());
        AuthSession session(server.baseUrl(), std::make_shared<MemoryTokenStore>());
        if (row.body) {
            EXPECT_EQ(run(session.perform(quick<RawBytes>("/voice"), std::nullopt)).data, *row.body);
            continue;
        }
        const auto error = errorOf(session.perform(quick<RawBytes>("/voice"), std::nullopt));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), APIError::Kind::network) << error->what();
        EXPECT_FALSE(error->message().isEmpty());
        // A record read from such an answer fails the same way, not as an
        // unreadable answer.
        const auto decoded = errorOf(session.perform(quick<User>("/me"), std::nullopt));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->kind(), APIError::Kind::network) << decoded->what();
    }
}

TEST(CutAnswers, AStalledBodyRunsIntoTheTimeLimit)
{
    RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + tenBytes, RawServer::Then::stall);
    ASSERT_TRUE(server.start());
    AuthSession session(server.baseUrl(), std::make_shared<MemoryTokenStore>());
    EXPECT_EQ(errorOf(session.perform(quick<RawBytes>("/voice"), std::nullopt)),
        APIError::network(u"The request timed out."_s));
}

TEST(CutAnswers, AContextGoneAfterTheHeadersCancels)
{
    RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + tenBytes, RawServer::Then::stall);
    ASSERT_TRUE(server.start());
    AuthSession session(server.baseUrl(), std::make_shared<MemoryTokenStore>());
    auto owner = std::make_unique<QObject>();
    const auto outcome = std::make_shared<Outcome>();
    auto task = [](AuthSession* s, QObject* context, std::shared_ptr<Outcome> out) -> QCoro::Task<> {
        try {
            co_await s->perform(get<RawBytes>("/voice", false), std::nullopt, context);
        } catch (const APIError& e) {
            out->error = e;
        }
        out->done = true;
    }(&session, owner.get(), outcome);
    // The status line and the first bytes have reached the client.
    ASSERT_TRUE(waitUntil([&] { return server.answered(); }));
    spin(100ms);
    owner.reset();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, APIError::cancelled());
}

} // namespace
