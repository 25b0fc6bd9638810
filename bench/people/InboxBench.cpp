// The first filing of a large inbox: 11,000 waiting notes from 10,000 people,
// from the stand-in's answer over HTTP through decoding into a fresh real
// store. `seconds` is the whole filing (goal: at most 5); `longest_stall_ms`
// is the longest the main thread's event loop went without a turn meanwhile,
// which is how long a click on the window would wait (the stand-in serves
// its answer on the same thread, so its own writing counts here too).
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"
#include "StandIn.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

constexpr int noteCount = 11000;
constexpr int senderCount = 10000;

QByteArray inboxAnswer()
{
    QJsonArray notes;
    for (int i = 0; i < noteCount; ++i) {
        const int sender = i % senderCount;
        notes.append(QJsonObject { { u"id"_s, u"in-%1"_s.arg(i) }, { u"kind"_s, u"text"_s },
            { u"text"_s, u"Are we still on for Friday? (%1)"_s.arg(i) },
            { u"original"_s, u"Steht Freitag noch? (%1)"_s.arg(i) }, { u"lang_from"_s, u"de"_s },
            { u"created_at"_s, u"2026-12-16T09:00:00Z"_s },
            { u"from"_s,
                QJsonObject { { u"id"_s, u"5b0c1e1a-7d2f-4c55-9e0f-%1"_s.arg(sender, 12, 10, QChar(u'0')) },
                    { u"name"_s, u"Person %1"_s.arg(sender) } } } });
    }
    return QJsonDocument(notes).toJson(QJsonDocument::Compact);
}

void BM_FileLargeInbox(benchmark::State& state)
{
    standin::StandIn server;
    server.start();
    server.answer("GET", "/notes/inbox", standin::Answer::json(inboxAnswer()));
    auto tokens = std::make_shared<MemoryTokenStore>();
    QCoro::waitFor(tokens->save({ u"access"_s, u"refresh"_s, 3600 }));
    AuthSession session(server.baseUrl(), tokens);
    AppModel app(session);
    User user;
    user.id = QUuid::createUuid();
    user.name = u"Bench"_s;
    user.uiLang = u"en"_s;
    user.onboarded = true;
    app.apply(user);

    // The event loop's turns while the inbox files: the longest gap between
    // two is how long the window would not answer.
    QElapsedTimer sinceTurn;
    qint64 longestStall = 0;
    QTimer turns;
    turns.setInterval(5);
    QObject::connect(&turns, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTurn.restart()); });

    int filed = 0;
    double seconds = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        PeopleModel model(app, dir.path());
        QElapsedTimer clock;
        clock.start();
        sinceTurn.start();
        turns.start();
        QCoro::waitFor(model.fetchInbox());
        // The wait ends with the filing; the gap up to here counts too.
        longestStall = std::max(longestStall, sinceTurn.elapsed());
        turns.stop();
        seconds += double(clock.nsecsElapsed()) / 1e9;
        filed = int(model.history()->allNotes().size());
    }
    state.counters["seconds"] = seconds / double(state.iterations());
    state.counters["longest_stall_ms"] = double(longestStall);
    if (filed != noteCount)
        state.SkipWithError("not every note was filed");
}
BENCHMARK(BM_FileLargeInbox)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
