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
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/ConversationList.h"
#include "KirunKit/people/PeopleModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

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
        QSqlDatabase db = QSqlDatabase::database(model->history()->connectionName());
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(u"INSERT INTO notes (note_id, person_id, mine, kind, text, other, room_url, at, read, voice, "
                       "secs, edited, text_key, other_key) VALUES (?, ?, ?, 'text', ?, '', '', ?, ?, '', 0, 0, "
                       "kirun_fold(?), '')"_s);
        const qint64 start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        for (int i = 0; i < notes; ++i) {
            const QString text = u"Note %1 about the plan for the week"_s.arg(i);
            insert.addBindValue(u"n-%1"_s.arg(i));
            insert.addBindValue(keys[i % keys.size()]);
            insert.addBindValue(i % 3 == 0);
            insert.addBindValue(text);
            insert.addBindValue(start + qint64(i) * 60000);
            insert.addBindValue(i % 50 != 1); // a few unread
            insert.addBindValue(text);
            insert.exec();
        }
        db.commit();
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
    QSqlQuery query(QSqlDatabase::database(f.model->history()->connectionName()));
    query.setForwardOnly(true);
    query.prepare(u"SELECT keys.value, n.note_id, n.mine, n.kind, n.text, n.other, n.room_url, n.at, n.read, n.voice, "
                  "n.secs, n.edited, EXISTS (SELECT 1 FROM notes u WHERE u.person_id = keys.value AND u.mine = 0 AND "
                  "u.read = 0) FROM json_each(?) AS keys LEFT JOIN notes n ON n.id = (SELECT id FROM notes WHERE "
                  "person_id = keys.value ORDER BY at DESC LIMIT 1)"_s);
    query.addBindValue(
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(keys)).toJson(QJsonDocument::Compact)));
    query.exec();
    qint64 rows = 0;
    while (query.next())
        rows += query.value(1).isNull() ? 0 : 1;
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
    for (auto _ : state) {
        const QByteArray inbox = R"([{"id":"in-)" + QByteArray::number(notes) + "-" + QByteArray::number(next++)
            + R"(","kind":"text","text":"Are we still on for Friday?","created_at":"2026-12-16T09:00:00Z","from":{"id":")"
            + personId(1 + next % 6).toLatin1() + R"(","name":"P"}}])";
        f.model->fileInbox(apiDecoder.decode<QList<InboxNote>>(inbox));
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
