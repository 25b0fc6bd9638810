// LinkedIn contacts at 3k and 30k, a tenth of them on KIRUN, each case timed
// in turn with its yardstick (`ratio` = ours over the yardstick's time):
//  - import: importArchive of an export with as many connections, against
//    the stand-in's canned answers, its reload and decode included; against
//    the same POST and GET through a bare QNetworkAccessManager and a raw
//    QJsonDocument parse;
//  - keystroke: the search (matching rows) and the split into the two
//    sections, against a contains loop over texts lower-cased beforehand;
//  - csv: csvText against a plain comma join of the same fields.
// `perRow_ns` is our time of one contact; growth is perRow_ns at 30k over 3k.
#include "AlternatingRatio.h"
#include "KirunKit/api/TextCase.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/linkedin/LinkedInContactList.h"
#include "KirunKit/linkedin/LinkedInContactsModel.h"
#include "KirunKit/linkedin/LinkedInCsv.h"
#include "StandIn.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A contact count drives everything here: it sizes the generated export and the list the fixture
// installs as the GET answer, which a LinkedInContactsModel then loads through the session. The
// import case times that whole exchange, while the keystroke and csv cases load the model
// beforehand and time work in memory only. The installed list is shared by all cases, so serve()
// has to run with a case's own count before its model loads.
const char* const firstNames[] = { "Ann", "Lea", "Kenji", "Amira", "José", "Zoë", "Olena", "Wei", "Émile", "Ana" };
const char* const lastNames[] = { "Lee", "Martin", "Sato", "Haddad", "García", "Öztürk", "Kovalenko", "Chen", "Zola" };
const char* const positions[] = { "CTO", "Head of Growth", "Engineer", "Sales Director", "Designer" };

// The list answer for `count` contacts, every tenth on KIRUN.
QByteArray listAnswer(int count)
{
    // Seeding with the count makes the list repeatable: the three cases at 3000 contacts work on
    // identical data.
    QRandomGenerator random(count);
    QByteArray json = R"({"imported_at":"2026-12-01T09:00:00Z","invite_url":"https://kirun.app/i/ann","contacts":[)";
    for (int i = 0; i < count; ++i) {
        // The bounds 10, 9 and 5 in this loop are the lengths of the three name arrays. Shortening
        // an array without its bound would read past its end.
        const QByteArray first = firstNames[random.bounded(10)];
        const QByteArray last = lastNames[random.bounded(9)];
        const QByteArray id = QByteArray::number(i);
        if (i > 0)
            json += ',';
        // The comma in "Company 7, Ltd" makes a field that CSV has to put in quotes, which the
        // plain join in BM_Csv does not do.
        json += R"({"id":"c)" + id + R"(","first_name":")" + first + R"(","last_name":")" + last
            + R"(","company":"Company )" + QByteArray::number(random.bounded(100000)) + R"(, Ltd","position":")"
            + positions[random.bounded(5)] + R"(","email":")" + first.toLower() + id + R"(@mail.example","url":)"
            + R"("https://www.linkedin.com/in/)" + id + R"(","connected_on":"03 Mar 2024")";
        // Contacts 0, 10, 20 and so on: 300 of 3000.
        if (i % 10 == 0)
            json += R"(,"on_kirun":{"id":"u)" + id + R"(","name":")" + first + ' ' + last + R"("})";
        json += '}';
    }
    return json + "]}";
}

// An export with `count` connections, as LinkedIn's table.
QByteArray exportFile(int count)
{
    QByteArray csv = "First Name,Last Name,URL,Email Address,Company,Position,Connected On\r\n";
    // Only the number in the URL and the email changes from row to row. The contacts a model ends
    // up with come from listAnswer(), not from these rows.
    for (int i = 0; i < count; ++i)
        csv += "Ann,Lee,https://www.linkedin.com/in/" + QByteArray::number(i) + ",ann" + QByteArray::number(i)
            + "@mail.example,\"Company, Ltd\",CTO,03 Mar 2024\r\n";
    return csv;
}

struct Fixture
{
    kirun::standin::StandIn server;
    std::shared_ptr<kirun::MemoryTokenStore> store = std::make_shared<kirun::MemoryTokenStore>();
    std::unique_ptr<kirun::AuthSession> session;
    // Built from the session, so it is declared after it and destroyed first.
    std::unique_ptr<kirun::AppModel> app;
    QNetworkAccessManager raw;

    Fixture()
    {
        server.start();
        session = std::make_unique<kirun::AuthSession>(server.baseUrl(), store);
        app = std::make_unique<kirun::AppModel>(*session);
        QCoro::waitFor(store->save({ u"access"_s, u"refresh"_s, 3600 }));
        // This answer is the same for any export size, so it is set once; the GET answer depends
        // on the count and is left to serve().
        server.answer("POST", "/linkedin/contacts",
            kirun::standin::Answer::json(R"({"added":0,"updated":0,"kept":0,"total":0})"));
    }
    void serve(int count)
    {
        server.answer("GET", "/linkedin/contacts", kirun::standin::Answer::json(listAnswer(count)));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The url and body are held by value in the coroutine frame, as both must outlast the suspensions.
// The GET starts only after the POST has finished, so the two waits add up.
QCoro::Task<qsizetype> rawImport(QNetworkAccessManager* network, QUrl url, QByteArray body)
{
    QNetworkRequest post(url);
    post.setRawHeader("Authorization", "Bearer access");
    post.setHeader(QNetworkRequest::ContentTypeHeader, u"application/octet-stream"_s);
    std::unique_ptr<QNetworkReply> sent(network->post(post, body));
    co_await qCoro(sent.get()).waitForFinished();
    const QJsonDocument result = QJsonDocument::fromJson(sent->readAll());
    QNetworkRequest get(url);
    get.setRawHeader("Authorization", "Bearer access");
    std::unique_ptr<QNetworkReply> list(network->get(get));
    co_await qCoro(list.get()).waitForFinished();
    const QJsonDocument contacts = QJsonDocument::fromJson(list->readAll());
    // Uses both parsed documents, so neither parse is idle work: 3000 contacts and an object as
    // the POST answer give 3001.
    co_return contacts[u"contacts"_s].toArray().size() + result.isObject();
}

// Our own time of one contact, in nanoseconds.
void perRow(benchmark::State& state, double ourSeconds, int rows)
{
    // The seconds are the total over all iterations, hence the division by both factors: 0.6 s
    // over 10 iterations of 3000 rows is 20000 ns.
    state.counters["perRow_ns"] = ourSeconds * 1e9 / (double(state.iterations()) * rows);
}

void BM_Import(benchmark::State& state)
{
    const int count = int(state.range(0));
    Fixture& f = fixture();
    f.serve(count);
    const QByteArray body = exportFile(count);
    QUrl url = f.server.baseUrl();
    url.setPath(u"/linkedin/contacts"_s);
    qsizetype sink = 0;
    const double ours = kirun::bench::alternatingRatio(
        state, "ratio", [&] { sink += QCoro::waitFor(rawImport(&f.raw, url, body)); },
        [&] {
            // A new model each round, so no import starts from an already loaded list. Building
            // and destroying it count as our time.
            kirun::LinkedInContactsModel model(*f.app);
            QCoro::waitFor(model.importArchive(body));
            // Stops a short or failed load from being reported as a fast import.
            if (model.count() != count)
                state.SkipWithError("the import did not load the list");
            sink += model.count();
        });
    // Done after the timing, so it burdens neither side.
    f.server.clearRequests();
    benchmark::DoNotOptimize(sink);
    perRow(state, ours, count);
}
BENCHMARK(BM_Import)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A model holding `count` contacts, loaded from the stand-in.
std::unique_ptr<kirun::LinkedInContactsModel> loadedModel(int count)
{
    Fixture& f = fixture();
    f.serve(count);
    auto model = std::make_unique<kirun::LinkedInContactsModel>(*f.app);
    // The load completes before the model is handed out, which keeps network time out of the cases
    // that use it.
    QCoro::waitFor(model->load());
    return model;
}

void BM_Keystroke(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto model = loadedModel(count);
    // Prepared outside the timed part, so the yardstick pays for the contains calls alone. The
    // space between fields keeps a word from matching across two of them.
    QStringList lowered;
    for (const kirun::LinkedInContact& c : model->contacts())
        lowered.append(QStringList { c.firstName, c.lastName, c.company, c.position, c.email }.join(u' ').toLower());
    const QString query = u"Ann Company 1"_s;
    // The query above, split and lower-cased by hand. Change both together, or the two sides
    // search for different things.
    const QStringList words { u"ann"_s, u"company"_s, u"1"_s };
    qsizetype sink = 0;
    const double ours = kirun::bench::alternatingRatio(
        state, "ratio",
        [&] {
            QList<qsizetype> rows;
            for (qsizetype i = 0; i < lowered.size(); ++i) {
                bool all = true;
                for (const QString& word : words)
                    all = all && lowered[i].contains(word);
                if (all)
                    rows.append(i);
            }
            sink += rows.size();
        },
        [&] {
            int onKirun = 0;
            // The split has no counterpart in the yardstick, so its whole cost shows in the ratio.
            sink += kirun::splitOnKirunFirst(model->contacts(), model->matchingRows(query), onKirun).size() + onKirun;
        });
    benchmark::DoNotOptimize(sink);
    perRow(state, ours, count);
}
// Nothing waits on the network here, so the default CPU time serves, unlike in the import case.
BENCHMARK(BM_Keystroke)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

void BM_Csv(benchmark::State& state)
{
    const int count = int(state.range(0));
    const auto model = loadedModel(count);
    qsizetype sink = 0;
    const double ours = kirun::bench::alternatingRatio(
        state, "ratio",
        [&] {
            QString text = u"First Name,Last Name,URL,Email Address,Company,Position,Connected On\n"_s;
            for (const kirun::LinkedInContact& c : model->contacts()) {
                // The order follows the header line, with the URL before the email. A contact
                // without a connection date gives an empty last field, so the column stays.
                text += QStringList { c.firstName, c.lastName, c.url, c.email, c.company, c.position,
                    c.connectedOn.value_or(QString()) }
                            .join(u',');
                text += u'\n';
            }
            sink += text.size();
        },
        [&] { sink += model->csvText().size(); });
    // Reading the summed text lengths here keeps the compiler from dropping the strings as unused.
    benchmark::DoNotOptimize(sink);
    perRow(state, ours, count);
}
BENCHMARK(BM_Csv)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

} // namespace
