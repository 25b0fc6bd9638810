// Answers that stop before their end, from a server speaking raw HTTP: only a
// complete answer is an answer; anything cut short is a transport failure.
#include "KirunKit/client/AuthSession.h"
#include "RawServer.h"
#include "SessionFixture.h"
#include "Unreachable.h"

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

// A change whose answer never came whole may have been made: the person is
// told so, where what may be repeated (a read, a replacement) is plain "no
// connection" and a change that never reached the service is simply not made.
TEST(CutAnswers, AChangeWhoseAnswerWasLostMayHaveBeenMade)
{
    struct Case
    {
        const char* name;
        QByteArray method;
        std::optional<QByteArray> reply; // nothing: no server listens
        RawServer::Then then;
        bool inDoubt;
    };
    const QByteArray cutBody = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + tenBytes;
    const Case cases[] = {
        { "change, answer cut", "POST", cutBody, RawServer::Then::close, true },
        { "change, no answer at all", "POST", QByteArray(), RawServer::Then::close, true },
        { "change, answer stalled", "PATCH", cutBody, RawServer::Then::stall, true },
        { "read, answer cut", "GET", cutBody, RawServer::Then::close, false },
        { "replacement, answer cut", "PUT", cutBody, RawServer::Then::close, false },
        { "change, nobody listening", "POST", std::nullopt, RawServer::Then::close, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<RawServer> server;
        QUrl address;
        if (c.reply) {
            server.emplace(*c.reply, c.then);
            ASSERT_TRUE(server->start());
            address = server->baseUrl();
        } else {
            address = withClosedPort(QUrl(u"http://127.0.0.1:1"_s));
        }
        AuthSession session(address, std::make_shared<MemoryTokenStore>());
        APIRequest<RawBytes> request = quick<RawBytes>("/notes");
        request.method = c.method;
        if (c.method != "GET")
            request.body = "{}";
        const auto error = errorOf(session.perform(request, std::nullopt));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), APIError::Kind::network) << error->what();
        EXPECT_EQ(error->mayHaveActed(), c.inDoubt) << error->what();
        EXPECT_EQ(error->userMessage(),
            c.inDoubt ? u"The connection was lost before the service answered: this may not have been done."_s
                      : u"No connection. Check the internet and try again."_s);
    }
}

// A success answer that is not what was asked for: the service acted, the
// person reads a sentence, and the decoder's words stay in the log.
TEST(CutAnswers, AnUnreadableAnswerIsWordedForThePersonAndDetailedForTheLog)
{
    RawServer server("HTTP/1.1 201 Created\r\nContent-Length: 8\r\n\r\n{\"id\":7}", RawServer::Then::stall);
    ASSERT_TRUE(server.start());
    AuthSession session(server.baseUrl(), std::make_shared<MemoryTokenStore>());
    APIRequest<User> request = quick<User>("/notes");
    request.method = "POST";
    request.body = "{}";
    const auto error = errorOf(session.perform(request, std::nullopt));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), APIError::Kind::http);
    EXPECT_EQ(error->status(), 201);
    EXPECT_TRUE(error->mayHaveActed());
    EXPECT_EQ(error->userMessage(), u"The service's answer could not be read. Please try again later."_s);
    EXPECT_TRUE(QString::fromUtf8(error->what()).contains(u"Unexpected response: "_s)) << error->what();
}

} // namespace
