// The sealed history, sealed by Node as the browser client and the service
// would, pulled into a real store; and the import and upload Node opens again.
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/KeyJWK.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/StrictBase64.h"
#include "NotesFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;

class PullTest : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        readyWith(key);
        history = LocalHistory::forAccount(QUuid::fromString(accountA), folder.path());
        ASSERT_TRUE(history);
    }

    // Each record sealed by Node to `to` under `label`.
    QStringList sealed(const QList<QJsonObject>& records, const P256PublicKey& to, const char* label = "kirun-note-v1")
    {
        QJsonArray commands;
        for (const QJsonObject& record : records)
            commands.append(QJsonObject { { u"op"_s, u"seal"_s }, { u"pub"_s, to.text() },
                { u"label"_s, QString::fromLatin1(label) },
                { u"data"_s, b64(QJsonDocument(record).toJson(QJsonDocument::Compact)) } });
        QStringList boxes;
        for (const QJsonValue& answer : node.run(commands))
            boxes.append(answer[u"box"_s].toString());
        return boxes;
    }

    QStringList sealed(const QList<QJsonObject>& records) { return sealed(records, key.publicKey()); }

    std::optional<LocalNote> stored(const QString& chatKey, const QString& id) const
    {
        for (const LocalNote& note : history->notes(chatKey)) {
            if (note.id == id)
                return note;
        }
        return std::nullopt;
    }

    const P256PrivateKey key = P256PrivateKey::generate();
    QTemporaryDir folder;
    LocalHistory* history = nullptr;
};

QJsonObject record(const QString& id, const QString& kind, bool mine, const QString& text, const char* at)
{
    return QJsonObject { { u"id"_s, id }, { u"kind"_s, kind }, { u"mine"_s, mine }, { u"text"_s, text },
        { u"at"_s, QString::fromLatin1(at) } };
}

TEST_F(PullTest, RecordsApplyByKindAndTheCursorPassesWhatDoesNotOpen)
{
    QJsonObject paged = record(u"n2"_s, u"call"_s, true, u"on a page"_s, "2026-12-01T10:05:00Z");
    paged.insert(u"roomUrl"_s, u"https://kirun.app/c/r1"_s); // the field's own spelling reads too
    paged.insert(u"page"_s, QJsonObject { { u"id"_s, u"PageX"_s } });
    QJsonObject odd = record(u"n4"_s, u"text"_s, false, u"x"_s, "not a date");
    odd.remove(u"text"_s);
    const QStringList boxes
        = sealed(QList<QJsonObject> { record(u"n1"_s, u"text"_s, false, u"hello"_s, "2026-12-01T10:00:00Z"), paged, odd,
            QJsonObject { { u"id"_s, u"n5"_s } } });
    const QStringList foreign
        = sealed(QList<QJsonObject> { record(u"n3"_s, u"text"_s, false, u"not ours"_s, "2026-12-01T10:00:00Z") },
            P256PrivateKey::generate().publicKey());
    // The note the people model stored at sending, under the bare person id.
    LocalNote sent;
    sent.id = u"n2"_s;
    sent.mine = true;
    sent.text = u"as sent"_s;
    sent.at = QDateTime::currentDateTimeUtc();
    history->insertNote(sent, person);

    notes->pageSize = 2;
    notes->addHistory(person, boxes[0]); // 1
    notes->addHistory(person, boxes[1]); // 2
    notes->addHistory(person, boxes[2]); // 3
    notes->addHistory(person, foreign[0]); // 4: sealed to another key
    notes->addHistory(person, u"not base64"_s); // 5
    notes->addHistory(person, boxes[3]); // 6: not a record
    run(sync->pull(history));

    const auto first = stored(person, u"n1"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, u"hello");
    EXPECT_TRUE(first->read); // a first pull marks everything read
    EXPECT_FALSE(stored(person, u"n2"_s)); // moved into the page's conversation
    const auto moved = stored(person + u"#pagex"_s, u"n2"_s);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->text, u"as sent"); // an ordinary record never overwrites
    const auto undated = stored(person, u"n4"_s);
    ASSERT_TRUE(undated);
    EXPECT_EQ(undated->text, u"");
    EXPECT_LT(undated->at.secsTo(QDateTime::currentDateTimeUtc()), 60);
    // The first pull imported the note stored here (7) before it fetched.
    EXPECT_EQ(QSettings().value(NotesSync::cursorKey(accountA)).toLongLong(), 7);

    // Pages of two: after=0 with recent=1, then the next ones with recent=0.
    QList<QByteArray> queries;
    for (const auto& request : server.requests()) {
        if (request.path == "/notes/history")
            queries.append(request.query);
    }
    EXPECT_EQ(queries,
        (QList<QByteArray> { "after=0&recent=1&device=iphone", "after=2&recent=0&device=iphone",
            "after=4&recent=0&device=iphone", "after=6&recent=0&device=iphone" }));

    // A later pull: edits replace, removals and clearings delete; a received
    // note arrives unread now.
    QJsonObject edited = record(u"n1"_s, u"text"_s, false, u"hello, edited"_s, "2026-12-01T10:00:00Z");
    edited.insert(u"edited"_s, true);
    const QByteArray inAnHour = QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODate).toLatin1();
    QJsonObject cleared = record(u"c1"_s, u"cleared"_s, true, {}, inAnHour.constData());
    cleared.insert(u"page"_s, QJsonObject { { u"id"_s, u"pagex"_s } });
    const QStringList later = sealed(
        QList<QJsonObject> { edited, record(u"n7"_s, u"text"_s, false, u"new"_s, "2026-12-02T08:00:00Z"), cleared });
    for (const QString& box : later)
        notes->addHistory(person, box);
    notes->pageSize = 100;
    run(sync->pull(history));
    EXPECT_EQ(stored(person, u"n1"_s)->text, u"hello, edited");
    EXPECT_TRUE(stored(person, u"n1"_s)->read);
    EXPECT_FALSE(stored(person, u"n7"_s)->read);
    EXPECT_FALSE(stored(person + u"#pagex"_s, u"n2"_s)); // cleared
    EXPECT_EQ(QSettings().value(NotesSync::cursorKey(accountA)).toLongLong(), 10);
}

TEST_F(PullTest, TheImportSendsTheLocalHistoryOnceInBatchesNodeCanOpen)
{
    for (int i = 0; i < 450; ++i) {
        LocalNote note;
        note.id = u"local-"_s + QString::number(i);
        note.text = u"note "_s + QString::number(i);
        note.at = QDateTime(QDate(2026, 12, 1), QTime(9, 0, 0, 999), Qt::UTC).addSecs(i);
        note.edited = i == 0;
        history->insertNote(note, i == 1 ? person + u"#page7"_s : person);
    }
    LocalNote guest;
    guest.id = u"g1"_s;
    guest.at = QDateTime::currentDateTimeUtc();
    history->insertNote(guest, u"guest:lea"_s);
    LocalNote tooLong = guest;
    tooLong.id = QString(65, u'x');
    history->insertNote(tooLong, person);

    server.answerOnce("POST", "/notes/import", standin::Answer::json(R"({"ok":true})"));
    server.answerOnce("POST", "/notes/import", standin::Answer::error(500, u"busy"_s));
    EXPECT_THROW(run(sync->pull(history)), APIError);
    EXPECT_EQ(count("GET", "/notes/history"), 0);

    server.clearRequests();
    run(sync->pull(history));
    QList<QJsonArray> batches;
    for (const auto& request : server.requests()) {
        if (request.path == "/notes/import")
            batches.append(request.json().object()[u"items"_s].toArray());
    }
    ASSERT_EQ(batches.size(), 3);
    EXPECT_EQ(batches[0].size(), 200);
    EXPECT_EQ(batches[1].size(), 200);
    EXPECT_EQ(batches[2].size(), 50);
    EXPECT_TRUE(
        QSettings().value(notesSettingsKey(NotesSync::importFlagKey(accountA, key.publicKey().text()))).toBool());

    // Node opens what we sealed.
    const QJsonObject jwk = QJsonDocument::fromJson(KeyJWK::exportKey(key)).object();
    QJsonArray opens;
    for (int i = 0; i < 3; ++i)
        opens.append(QJsonObject { { u"op"_s, u"open"_s }, { u"jwk"_s, jwk }, { u"label"_s, u"kirun-note-v1"_s },
            { u"box"_s, batches[0][i][u"box"_s] } });
    const QJsonArray opened = node.run(opens);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject item = batches[0][i].toObject();
        const QJsonObject plain = QJsonDocument::fromJson(unb64(opened[i][u"data"_s])).object();
        SCOPED_TRACE(item[u"ref"_s].toString().toStdString());
        EXPECT_EQ(item[u"person_id"_s], person.toLower());
        EXPECT_EQ(plain[u"at"_s], item[u"created_at"_s]);
        EXPECT_EQ(plain[u"id"_s], item[u"ref"_s]);
        EXPECT_FALSE(plain.contains(u"edited"_s));
        EXPECT_FALSE(plain.contains(u"other"_s));
        if (item[u"ref"_s] == u"local-1"_s) {
            EXPECT_EQ(plain[u"page"_s].toObject(), (QJsonObject { { u"id"_s, u"page7"_s } }));
        } else {
            EXPECT_FALSE(plain.contains(u"page"_s));
        }
    }
    EXPECT_EQ(batches[0][0][u"created_at"_s], u"2026-12-01T09:00:00Z"_s); // cut to whole seconds

    // Done once for this key; the pulled history now holds the imported notes.
    server.clearRequests();
    run(sync->pull(history));
    EXPECT_EQ(count("POST", "/notes/import"), 0);
}

TEST_F(PullTest, AnUploadIsSealedToTheAccountKeyOnlyWhenReady)
{
    LocalNote scheduled;
    scheduled.id = u"s1"_s;
    scheduled.kind = u"scheduled"_s;
    scheduled.text = u"2026-12-20T10:00:00Z"_s;
    scheduled.at = QDateTime::currentDateTimeUtc();
    run(sync->upload(scheduled, person));
    ASSERT_EQ(count("POST", "/notes/import"), 1);
    server.answerOnce("POST", "/notes/import", standin::Answer::error(500, u"busy"_s));
    EXPECT_NO_THROW(run(sync->upload(scheduled, person))); // dropped without a word

    notes->publicKey = P256PrivateKey::generate().publicKey().text();
    notes->heldElsewhere = true;
    run(sync->check());
    ASSERT_EQ(sync->state(), NotesSync::State::NeedsLink);
    server.clearRequests();
    run(sync->upload(scheduled, person));
    EXPECT_EQ(count("POST", "/notes/import"), 0);
}

// Messages of the pull's own category, while it lives.
class PullMessages
{
public:
    PullMessages() { previous = qInstallMessageHandler(&PullMessages::handle); }
    ~PullMessages() { qInstallMessageHandler(previous); }
    static inline QStringList seen;

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (QByteArrayView(context.category).startsWith("kirun.notes"))
            seen.append(message);
    }
    QtMessageHandler previous = nullptr;
};

// The store's own SQLite run from outside, as another program would.
void sqliteCli(const QString& file, const QString& sql)
{
    QProcess cli;
    cli.start(u"sqlite3"_s, { u"-batch"_s, file, sql });
    ASSERT_TRUE(cli.waitForFinished(20000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

// A page whose batch the store refuses at commit is asked for again by the
// next pull: the cursor stays where the last kept page ended.
TEST_F(PullTest, APageTheStoreRefusesIsPulledAgain)
{
    QList<QJsonObject> records;
    for (const char* id : { "n1", "n2", "n3", "n4" })
        records.append(record(QString::fromLatin1(id), u"text"_s, false, u"hello"_s, "2026-12-01T10:00:00Z"));
    for (const QString& box : sealed(records))
        notes->addHistory(person, box);
    notes->pageSize = 2;
    // A write of n3 leaves a deferred foreign key unmet: the insert itself
    // goes through, the commit of its page fails and takes the page back.
    sqliteCli(history->filePath(),
        u"CREATE TABLE trap_parent (id INTEGER PRIMARY KEY);"
        "CREATE TABLE trap (ref INTEGER REFERENCES trap_parent (id) DEFERRABLE INITIALLY DEFERRED);"
        "CREATE TRIGGER trap_n3 AFTER INSERT ON notes WHEN NEW.note_id = 'n3' BEGIN INSERT INTO trap VALUES (1); END;"_s);
    run(sync->pull(history));
    EXPECT_TRUE(stored(person, u"n2"_s));
    EXPECT_FALSE(stored(person, u"n3"_s));
    EXPECT_FALSE(stored(person, u"n4"_s));
    EXPECT_EQ(QSettings().value(notesSettingsKey(NotesSync::cursorKey(accountA))).toLongLong(), 2);

    sqliteCli(history->filePath(), u"DROP TRIGGER trap_n3;"_s);
    server.clearRequests();
    run(sync->pull(history));
    EXPECT_TRUE(stored(person, u"n3"_s));
    EXPECT_TRUE(stored(person, u"n4"_s));
    EXPECT_EQ(QSettings().value(notesSettingsKey(NotesSync::cursorKey(accountA))).toLongLong(), 4);
    QList<QByteArray> queries;
    for (const auto& request : server.requests()) {
        if (request.path == "/notes/history")
            queries.append(request.query);
    }
    ASSERT_FALSE(queries.isEmpty());
    EXPECT_EQ(queries.front(), "after=2&recent=1&device=iphone");
}

// A service whose `next` does not move past the "after" just asked: the pull
// keeps what came and ends, once, instead of asking for the same page for
// ever (the people list waits for it).
TEST_F(PullTest, ANextThatDoesNotMoveOnEndsThePull)
{
    const QStringList boxes
        = sealed(QList<QJsonObject> { record(u"n1"_s, u"text"_s, false, u"kept"_s, "2026-12-01T10:00:00Z") });
    const auto page = [&](bool withItem, const char* next) {
        QJsonArray items;
        if (withItem)
            items.append(QJsonObject { { u"id"_s, u"h1"_s }, { u"seq"_s, 3 }, { u"ref"_s, u"r1"_s },
                { u"person_id"_s, person }, { u"box"_s, boxes[0] } });
        return standin::Answer::json(
            QJsonDocument(QJsonObject { { u"items"_s, items }, { u"next"_s, QString::fromLatin1(next) } })
                .toJson(QJsonDocument::Compact));
    };
    const struct
    {
        const char* name;
        const char* firstNext;
        QList<QByteArray> queries;
    } cases[] = {
        { "the same next again", "5", { "after=0&recent=1&device=iphone", "after=5&recent=0&device=iphone" } },
        { "a next behind the cursor", "0", { "after=0&recent=1&device=iphone" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings().remove(notesSettingsKey(NotesSync::cursorKey(accountA)));
        server.clearRequests();
        server.answerOnce("GET", "/notes/history", page(true, c.firstNext));
        if (c.queries.size() > 1)
            server.answerOnce("GET", "/notes/history", page(false, "5"));
        // Asked once more, the same page again would never end: say so.
        server.answer("GET", "/notes/history", standin::Answer::error(500, u"asked for the same page again"_s));
        PullMessages messages;
        PullMessages::seen.clear();
        run(sync->pull(history));

        QList<QByteArray> queries;
        for (const auto& request : server.requests()) {
            if (request.path == "/notes/history")
                queries.append(request.query);
        }
        EXPECT_EQ(queries, c.queries);
        ASSERT_TRUE(stored(person, u"n1"_s));
        EXPECT_EQ(QSettings().value(notesSettingsKey(NotesSync::cursorKey(accountA))).toLongLong(), 3);
        EXPECT_EQ(PullMessages::seen.size(), 1) << PullMessages::seen.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace kirun::test
