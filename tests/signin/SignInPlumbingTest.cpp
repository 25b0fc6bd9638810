// The waiting browser sign-in and the loopback receiver.
#include "KirunKit/signin/LoopbackRedirect.h"
#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "Wait.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;

namespace {

// Starts a wait and records how it ended: its answer, or "cancelled".
struct Waiter
{
    // Empty for as long as the wait is pending, so has_value tells the tests that it ended.
    std::optional<QString> outcome;
    std::optional<QCoro::Task<>> task;
    void start(SignInRedirects& redirects, SignInRedirects::Source source)
    {
        // The coroutine takes its objects as parameters, which are copied into its frame. Captures
        // would live in the lambda object, which is gone once this statement ends. The waiter
        // itself is reached by pointer, so it must stay in place until the outcome is set.
        task = [](SignInRedirects* r, SignInRedirects::Source s, Waiter* self) -> QCoro::Task<> {
            try {
                self->outcome = co_await r->next(s);
            } catch (const SignInError& error) {
                // Any other kind of error is recorded as "?", which fails the comparison with
                // "cancelled" instead of passing for it.
                self->outcome = error.kind() == SignInError::Kind::cancelled ? u"cancelled"_s : u"?"_s;
            }
        }(&redirects, source, this);
    }
};

TEST(SignInRedirects, OneWaitAtATimeEndedByItsAnswerCancelANewWaitOrTime)
{
    SignInRedirects redirects;
    EXPECT_FALSE(redirects.take(u"kirun://auth/apple#state=x"_s)) << "nobody waits: dropped";

    Waiter first, second;
    first.start(redirects, SignInRedirects::Source::AppLink);
    EXPECT_TRUE(redirects.waiting());
    second.start(redirects, SignInRedirects::Source::AppLink);
    test::waitUntil([&] { return first.outcome.has_value(); });
    EXPECT_EQ(first.outcome, u"cancelled"_s) << "a new sign-in ends the waiting one";
    // The refused link must leave the wait untouched: the next line hands over a proper link and
    // the same wait accepts it.
    EXPECT_FALSE(redirects.take(u"https://kirun.app/c/abcdefghjk"_s)) << "not the app's own scheme";
    EXPECT_TRUE(redirects.take(u"kirun://auth/apple#state=x"_s));
    test::waitUntil([&] { return second.outcome.has_value(); });
    EXPECT_EQ(second.outcome, u"kirun://auth/apple#state=x"_s);
    EXPECT_FALSE(redirects.waiting());

    Waiter loopback;
    loopback.start(redirects, SignInRedirects::Source::Loopback);
    EXPECT_FALSE(redirects.take(u"kirun://auth/linkedin?code=1"_s)) << "a loopback wait takes no app link";
    // Loopback answers come in through deliver, as a request target instead of a link.
    redirects.deliver(u"/?code=1"_s);
    test::waitUntil([&] { return loopback.outcome.has_value(); });
    EXPECT_EQ(loopback.outcome, u"/?code=1"_s);

    Waiter cancelled;
    cancelled.start(redirects, SignInRedirects::Source::AppLink);
    redirects.cancel();
    test::waitUntil([&] { return cancelled.outcome.has_value(); });
    EXPECT_EQ(cancelled.outcome, u"cancelled"_s);

    // The short limit is set last, so that it can't end one of the waits above before its own
    // answer does.
    redirects.setLongestWait(50ms);
    Waiter forgotten;
    forgotten.start(redirects, SignInRedirects::Source::AppLink);
    ASSERT_TRUE(test::waitUntil([&] { return forgotten.outcome.has_value(); }));
    EXPECT_EQ(forgotten.outcome, u"cancelled"_s);
    EXPECT_FALSE(redirects.waiting());
}

TEST(SignInRedirects, EndingWhileDestroyedCancelsTheWait)
{
    // Declared outside the inner block because the coroutine writes its outcome here while the
    // redirects are being destroyed, or after that.
    Waiter waiter;
    {
        SignInRedirects redirects;
        waiter.start(redirects, SignInRedirects::Source::AppLink);
    }
    test::waitUntil([&] { return waiter.outcome.has_value(); });
    EXPECT_EQ(waiter.outcome, u"cancelled"_s);
}

// Sends raw bytes to the listener and returns what came back.
QByteArray exchange(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, port);
    // A text of its own separates a refused connection from one that was accepted and then cut
    // off, which returns an empty array.
    if (!socket.waitForConnected(5000))
        return "no connection";
    socket.write(request);
    QByteArray answer;
    // The answer is complete only once the other side has closed, so bytes are gathered until the
    // socket is unconnected. The last readAll picks up what came in after the final pass.
    test::waitUntil([&] {
        answer += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    });
    return answer + socket.readAll();
}

TEST(LoopbackRedirect, TakesOneGetOfItsPathRefusesTheRestAndCloses)
{
    LoopbackRedirect listener;
    ASSERT_TRUE(listener.listen());
    QSignalSpy received(&listener, &LoopbackRedirect::received);
    const quint16 port = listener.port();
    EXPECT_EQ(listener.redirectURI(), u"http://127.0.0.1:%1/"_s.arg(port));

    EXPECT_TRUE(exchange(port, "GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n").startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(exchange(port, "POST /?code=1 HTTP/1.1\r\nHost: x\r\n\r\n").startsWith("HTTP/1.1 404"));
    // Too large a request is cut off without an answer.
    EXPECT_EQ(exchange(port, "GET /?" + QByteArray(LoopbackRedirect::largestRequest + 10, 'a')), QByteArray());
    // Refused requests neither emit the signal nor use up the listener; the genuine redirect must
    // still get through afterwards.
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(listener.isListening());

    const QByteArray answer = exchange(port, "GET /?state=S&code=c HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.constData();
    EXPECT_TRUE(answer.contains("close this page"));
    // The signal may already have come during the exchange. Waiting then would look for a second
    // one and time out, so the count is checked first.
    ASSERT_TRUE(received.size() == 1 || received.wait(5000));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].toString(), u"/?state=S&code=c"_s);
    EXPECT_FALSE(listener.isListening());
    EXPECT_EQ(exchange(port, "GET /?state=S&code=d HTTP/1.1\r\n\r\n"), "no connection");
}

// A request whose body follows its head later, as a browser may send one: the
// answer waits for the whole request, so the connection ends in an orderly
// close. Answered at the head, the body would reach a closed socket and reset
// the connection, and the browser could lose the answer with it.
TEST(LoopbackRedirect, AnswersTheWholeRequestAndClosesWithoutAReset)
{
    // Both announce a body of six bytes, the length of "extra!" sent later. The second writes the
    // header name in lower case with two blanks after the colon, and must be understood just the
    // same.
    const struct
    {
        const char* name;
        QByteArray head;
        QByteArray status;
    } cases[] = {
        { "refused", "POST /favicon.ico HTTP/1.1\r\nHost: x\r\nContent-Length: 6\r\n\r\n", "HTTP/1.1 404" },
        { "the redirect", "GET /?state=S&code=c HTTP/1.1\r\ncontent-length:  6\r\n\r\n", "HTTP/1.1 200" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackRedirect listener;
        ASSERT_TRUE(listener.listen());
        // A plain socket: it reads only when asked, as a browser still sending does.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(listener.port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; the default
        // signal would end the whole test program.
        ASSERT_EQ(::send(fd, c.head.constData(), size_t(c.head.size()), MSG_NOSIGNAL), c.head.size());
        kirun::test::spin(300ms);
        char first = 0;
        // -1 means the connection is open with nothing to read. An early answer would give 1 and
        // an early close 0. Peeking leaves any byte in place for the loop below.
        EXPECT_EQ(::recv(fd, &first, 1, MSG_DONTWAIT | MSG_PEEK), -1) << "answered half a request";
        EXPECT_EQ(::send(fd, "extra!", 6, MSG_NOSIGNAL), 6);

        QByteArray answer;
        ssize_t last = -1;
        int error = 0;
        // Each pass reads up to 512 bytes. EAGAIN only means nothing has come yet, so polling goes
        // on; 0 is an orderly close, and any other error, such as a reset, is kept and ends the
        // loop.
        EXPECT_TRUE(kirun::test::waitUntil([&] {
            std::array<char, 512> buffer {};
            last = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (last > 0)
                answer.append(buffer.data(), last);
            else if (last < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                error = errno;
            return last == 0 || error != 0;
        }));
        ::close(fd);
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.constData();
        EXPECT_EQ(error, 0) << "the connection was reset";
    }
}

} // namespace
