// (1) From the people list's answer bytes to a filled conversation list
//     (10,000 people, some through pages, some guests; 100,000 notes),
//     against the floor: decoding the same bytes with the shared codec plus
//     one raw indexed SQLite read of each chat's newest note and unread flag.
//     Goal: at most 1.5 times the floor.
// (2) One incoming note, from a one-note inbox answer through the store to
//     its row and the new unread total, at 10k and 100k notes (10k people).
//     Goal: 100k at most 1.3 times 10k.
#include "AlternatingRatio.h"
#include "KirunKit/api/People.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/HistoryStatements.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/ConversationList.h"
#include "KirunKit/people/PeopleModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

constexpr int peopleCount = 10000;

QString personId(int i)
{
    return u"5b0c1e1a-7d2f-4c55-9e0f-%1"_s.arg(i, 12, 10, QChar(u'0'));
}

QByteArray peopleAnswer(const QString& suffix)
{
    QJsonArray people;
    for (int i = 0; i < peopleCount; ++i) {
        QJsonObject person { { u"id"_s, personId(i) }, { u"name"_s, u"Person %1%2"_s.arg(i).arg(suffix) },
            { u"lang"_s, i % 2 ? u"de"_s : u"fr"_s }, { u"calls"_s, i % 40 }, { u"seconds"_s, i * 37 },
            { u"first_at"_s, u"2026-01-05T08:15:00Z"_s }, { u"last_at"_s, u"2026-12-01T10:00:00.123Z"_s },
            { u"nick"_s, u"person_%1"_s.arg(i) } };
        if (i % 5 == 0)
            person.insert(
                u"page"_s, QJsonObject { { u"id"_s, u"Page%1"_s.arg(i) }, { u"name"_s, u"Studio %1"_s.arg(i) } });
        if (i % 7 == 0)
            person.remove(u"id"_s); // a guest
        people.append(person);
    }
    return QJsonDocument(people).toJson(QJsonDocument::Compact);
}

// A signed-in app whose account history holds `notes` notes spread over the
// chats of the people list.
struct Fixture
{
    explicit Fixture(int notes)
        : session(QUrl(u"http://127.0.0.1:9"_s), std::make_shared<MemoryTokenStore>())
        , app(session)
    {
        User user;
        user.id = QUuid::createUuid();
        user.name = u"Bench"_s;
        user.uiLang = u"en"_s;
        user.onboarded = true;
        app.apply(user);
        model = std::make_unique<PeopleModel>(app, dir.path());
        list = std::make_unique<ConversationList>(*model);
        answers[0] = peopleAnswer({});
        answers[1] = peopleAnswer(u" "_s);
        const QList<Person> people = apiDecoder.decode<QList<Person>>(answers[0]);
        for (const Person& person : people)
            keys.append(person.chatKey());
        fill(notes);
    }

    // Written in one transaction straight into the store's file, the way
    // the store writes a note.
    void fill(int notes)
    {
        sqlite3* db = model->history()->sqliteHandle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
            "INSERT INTO notes (note_id, person_id, mine, kind, text, other, room_url, at, read, voice, secs, edited, "
            "text_key, other_key) VALUES (?, ?, ?, 'text', ?, '', '', ?, ?, '', 0, 0, kirun_fold(?), '')",
            -1, &insert, nullptr);
        const qint64 start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        for (int i = 0; i < notes; ++i) {
            const QByteArray id = "n-" + QByteArray::number(i);
            const QByteArray key = keys[i % keys.size()].toUtf8();
            const QByteArray text = "Note " + QByteArray::number(i) + " about the plan for the week";
            sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, i % 3 == 0);
            sqlite3_bind_text(insert, 4, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 5, start + qint64(i) * 60000);
            sqlite3_bind_int(insert, 6, i % 50 != 1); // a few unread
            sqlite3_bind_text(insert, 7, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }

    QTemporaryDir dir;
    AuthSession session;
    AppModel app;
    std::unique_ptr<PeopleModel> model;
    std::unique_ptr<ConversationList> list;
    QByteArray answers[2];
    QStringList keys;
};

Fixture& fixture(int notes)
{
    static std::map<int, std::unique_ptr<Fixture>> made;
    auto& slot = made[notes];
    if (!slot)
        slot = std::make_unique<Fixture>(notes);
    return *slot;
}

// The floor: decode, then one raw read of each chat's newest note and flag.
void floorRead(Fixture& f, const QByteArray& bytes)
{
    const QList<Person> people = apiDecoder.decode<QList<Person>>(bytes);
    QStringList keys;
    keys.reserve(people.size());
    for (const Person& person : people)
        keys.append(person.chatKey());
    // The same statement the store runs, read raw: every column touched,
    // no records made.
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(f.model->history()->sqliteHandle(),
        history::statementSql[std::size_t(history::Statement::ChatSummaries)], -1, &query, nullptr);
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(keys)).toJson(QJsonDocument::Compact);
    sqlite3_bind_text(query, 1, json.constData(), int(json.size()), SQLITE_TRANSIENT);
    qint64 rows = 0;
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(query); ++c)
            rows += sqlite3_column_type(query, c) == SQLITE_TEXT ? sqlite3_column_bytes(query, c)
                                                                 : sqlite3_column_int64(query, c);
    }
    sqlite3_finalize(query);
    benchmark::DoNotOptimize(rows);
}

void BM_PeopleAnswerToConversationList(benchmark::State& state)
{
    Fixture& f = fixture(100000);
    int turn = 0;
    kirun::bench::alternatingRatio(
        state, "list/floor", [&] { floorRead(f, f.answers[turn]); },
        [&] {
            f.model->setPeople(apiDecoder.decode<QList<Person>>(f.answers[turn]));
            benchmark::DoNotOptimize(f.list->rowCount());
            turn = 1 - turn;
        });
    if (f.list->rowCount() != peopleCount)
        state.SkipWithError("the list is not filled");
}
BENCHMARK(BM_PeopleAnswerToConversationList)->Unit(benchmark::kMillisecond)->Iterations(20);

// One incoming note at the store's size; the growth between sizes is
// (100k time) / (10k time).
void incomingNote(benchmark::State& state, int notes)
{
    Fixture& f = fixture(notes);
    f.model->setPeople(apiDecoder.decode<QList<Person>>(f.answers[0]));
    int changedRows = 0;
    QObject::connect(f.list.get(), &QAbstractItemModel::dataChanged, [&] { ++changedRows; });
    int next = 0;
    // Senders 1 to 4 talk in bare chats with rows of their own (0 and 7 are
    // guests, 5 talks through a page).
    for (auto _ : state) {
        ++next;
        const QByteArray inbox = R"([{"id":"in-)" + QByteArray::number(notes) + "-" + QByteArray::number(next)
            + R"(","kind":"text","text":"Are we still on for Friday?","created_at":"2026-12-16T09:00:00Z","from":{"id":")"
            + personId(1 + next % 4).toLatin1() + R"(","name":"P"}}])";
        f.model->fileInbox(apiDecoder.decode<QList<InboxNote>>(inbox));
        // The list redraws its rows on the next turn of the event loop: that
        // turn is part of what an incoming note costs.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(f.model->unreadTotal());
    }
    if (changedRows < int(state.iterations()))
        state.SkipWithError("a row was not redrawn");
}

void BM_IncomingNote10k(benchmark::State& state)
{
    incomingNote(state, 10000);
}
BENCHMARK(BM_IncomingNote10k)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_IncomingNote100k(benchmark::State& state)
{
    incomingNote(state, 100000);
}
BENCHMARK(BM_IncomingNote100k)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
