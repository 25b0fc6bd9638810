// 1000 authorized requests through AuthSession to the stand-in service (token
// read, headers, status mapping, decoding the account), against the same 1000
// exchanges made with a bare QNetworkAccessManager that reads the bytes only.
#include "AlternatingRatio.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "StandIn.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The cases here await their requests one after another, so a measured time is the sum of
// requestCount sequential round trips. One shared fixture holds the server, the session and the
// bare network manager, and it is built before a timing loop starts. The coroutines return how
// many exchanges succeeded: the two plain cases fail the run when the count falls short, while the
// ratio case discards it.
constexpr int requestCount = 1000;
const QByteArray user = R"({"id":"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab","name":"Ann","ui_lang":"en","onboarded":true})";

struct Fixture
{
    kirun::standin::StandIn server;
    std::shared_ptr<kirun::MemoryTokenStore> store = std::make_shared<kirun::MemoryTokenStore>();
    // Created in the constructor body, because the base URL is read only once the server has
    // started. Declared after server and store, so it is destroyed before them.
    std::unique_ptr<kirun::AuthSession> session;
    QNetworkAccessManager raw;

    Fixture()
    {
        server.start();
        server.answer("GET", "/me", kirun::standin::Answer::json(user));
        session = std::make_unique<kirun::AuthSession>(server.baseUrl(), store);
        // The session already shares this store, so a token saved now is there for its first
        // request; waitFor holds the constructor until the save is done.
        QCoro::waitFor(store->save({ u"access"_s, u"refresh"_s, 3600 }));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The session and the network are the fixture's, which lives for the whole run.
QCoro::Task<int> throughSession(kirun::AuthSession* session)
{
    int ok = 0;
    for (int i = 0; i < requestCount; ++i)
        ok += !(co_await session->send(kirun::Endpoints::me())).name.isEmpty();
    co_return ok;
}

// The url is taken by value so that the coroutine frame keeps its own copy across each co_await.
QCoro::Task<int> throughRawNetwork(QNetworkAccessManager* network, QUrl url)
{
    int ok = 0;
    for (int i = 0; i < requestCount; ++i) {
        QNetworkRequest request(url);
        // The same token the fixture saves in the store.
        request.setRawHeader("Authorization", "Bearer access");
        std::unique_ptr<QNetworkReply> reply(network->get(request));
        co_await qCoro(reply.get()).waitForFinished();
        ok += !reply->readAll().isEmpty();
    }
    co_return ok;
}

void BM_SessionRoundTrips(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        if (QCoro::waitFor(throughSession(f.session.get())) != requestCount)
            state.SkipWithError("a request failed");
    }
    // Counts requests, not iterations: an iteration of 250 ms reports 4000 items per second.
    state.SetItemsProcessed(state.iterations() * requestCount);
}
// Wall-clock time, since CPU time would leave out the waiting for replies.
BENCHMARK(BM_SessionRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RawRoundTrips(benchmark::State& state)
{
    Fixture& f = fixture();
    QUrl url = f.server.baseUrl();
    url.setPath(u"/me"_s);
    for (auto _ : state) {
        if (QCoro::waitFor(throughRawNetwork(&f.raw, url)) != requestCount)
            state.SkipWithError("a request failed");
    }
    state.SetItemsProcessed(state.iterations() * requestCount);
}
BENCHMARK(BM_RawRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both in turn in one case, for the ratio.
void BM_SessionVsRaw(benchmark::State& state)
{
    Fixture& f = fixture();
    QUrl url = f.server.baseUrl();
    url.setPath(u"/me"_s);
    kirun::bench::alternatingRatio(
        state, "session_ratio", [&] { QCoro::waitFor(throughRawNetwork(&f.raw, url)); },
        [&] { QCoro::waitFor(throughSession(f.session.get())); });
}
BENCHMARK(BM_SessionVsRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
