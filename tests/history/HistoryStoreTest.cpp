// The store file: where it lives, who may read it, how it is cached, opened,
// migrated and laid out, and what its failures report.
#include "HistoryFixture.h"
#include "KirunKit/history/HistorySchema.h"
#include "KirunKit/history/HistoryStatements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// Qt reports the owner and the current user as separate bits, and both are set for a file the user
// owns. The tests compare for equality, so both sets are listed. A folder also needs the execute
// bits, without which it can't be entered.
constexpr QFile::Permissions ownerOnlyFolder
    = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
constexpr QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

// Gives the account's folder name as the store spells it: lower case, without braces.
QString accountText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toLower();
}

// Runs the sqlite3 command-line tool on a file and returns what it printed.
QString sqliteCli(const QString& file, const QString& sql)
{
    // The tool is a separate process with its own connection, so it sees only what the store has
    // committed.
    QProcess cli;
    cli.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), file, sql });
    // EXPECT is used because ASSERT needs a function returning void. After a failure the function
    // still returns whatever was printed, and the caller's comparison fails as well.
    EXPECT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // Trimming removes the newline the tool prints after its last row, so callers can compare with
    // the bare value.
    return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
}

using LocalHistoryStore = HistoryFixture;

TEST_F(LocalHistoryStore, LaysOutOneFilePerAccountAndSharesTheOpenStore)
{
    // Without an account the result is null, and the check after it makes sure that not even the
    // History folder was created.
    EXPECT_EQ(LocalHistory::forAccount(std::nullopt, dir.path()), nullptr);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("History")))) << "no account creates nothing";

    LocalHistory* first = store();
    ASSERT_NE(first, nullptr);
    // Instances are cached by folder and account, so a second request returns the same pointer,
    // not a second connection to the file.
    EXPECT_EQ(LocalHistory::forAccount(account, dir.path()), first) << "same folder and account: same instance";
    const QString expected = dir.filePath(u"History/"_s + accountText(account) + u"/history.store"_s);
    EXPECT_EQ(first->filePath(), expected);
    EXPECT_TRUE(QFileInfo(expected).isFile());

    // A different account under the same base folder gets its own instance and its own file.
    LocalHistory* other = LocalHistory::forAccount(QUuid::createUuid(), dir.path());
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_NE(other->filePath(), first->filePath());
}

TEST_F(LocalHistoryStore, WithoutAFolderLivesInThePrivateAppDataFolder)
{
    // Test mode redirects QStandardPaths to separate locations, away from the user's real data. It
    // has to be on before the base folder is asked for, because the paths below are built from
    // that answer.
    QStandardPaths::setTestModeEnabled(true);
    const QString base = LocalHistory::defaultBaseFolder();
    EXPECT_EQ(base, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_NE(QDir::cleanPath(base), QDir::cleanPath(QDir::tempPath())) << "never the shared temporary folder";

    // Leaving the folder out selects the default base folder, and the instance is cached in the
    // same way: the next call returns the same pointer.
    LocalHistory* withoutFolder = LocalHistory::forAccount(account);
    ASSERT_NE(withoutFolder, nullptr);
    EXPECT_EQ(LocalHistory::forAccount(account), withoutFolder);
    EXPECT_EQ(
        withoutFolder->filePath(), QDir(base).filePath(u"History/"_s + accountText(account) + u"/history.store"_s));
    LocalHistory* withFolder = store();
    EXPECT_NE(withFolder, withoutFolder) << "a folder and no folder are two stores";
    EXPECT_NE(withFolder->filePath(), withoutFolder->filePath());
    EXPECT_EQ(QFileInfo(QDir(base).filePath(u"History"_s)).permissions(), ownerOnlyFolder);
    // Test mode is a setting of the whole process, so it is switched off again for the tests that
    // follow.
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(LocalHistoryStore, KeepsFoldersAndFilesPrivateToTheUser)
{
    // A folder left open by an earlier version is closed again.
    const QString accountFolder = dir.filePath(u"History/"_s + accountText(account));
    ASSERT_TRUE(QDir().mkpath(accountFolder));
    // Each hex digit is one class: owner, user, group, others. 0x7755 therefore lets group and
    // others read and enter the folder, and opening the store has to take that away.
    QFile::setPermissions(dir.filePath(QStringLiteral("History")), QFile::Permissions(0x7755));
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    LocalNote n = note(QStringLiteral("a"), 1);
    // In WAL mode the -wal and -shm files appear beside the database once it is in use. A write
    // makes sure they exist for the checks below.
    ASSERT_TRUE(history->insertNote(n, QStringLiteral("p")));

    for (const QString& folder : { dir.filePath(QStringLiteral("History")), accountFolder })
        EXPECT_EQ(QFileInfo(folder).permissions(), ownerOnlyFolder) << folder.toStdString();
    // The side files hold note contents too, so they need the same narrow permissions as the main
    // file. The empty suffix stands for the main file itself.
    for (const char* suffix : { "", "-wal", "-shm" }) {
        const QString file = history->filePath() + QLatin1String(suffix);
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_EQ(QFileInfo(file).permissions(), ownerOnlyFile) << file.toStdString();
    }
}

TEST_F(LocalHistoryStore, AnObstacleGivesNoStoreUntilItIsGone)
{
    // A plain file takes the name the folder needs, so the folder can't be created.
    QFile blocker(dir.filePath(QStringLiteral("History")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(LocalHistory::forAccount(account, dir.path()), nullptr);
    // The second attempt guards against a cached failure, which would keep the account without a
    // store even after the obstacle is gone.
    EXPECT_EQ(LocalHistory::forAccount(account, dir.path()), nullptr) << "nothing cached, tried again";

    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    LocalHistory* history = LocalHistory::forAccount(account, dir.path());
    ASSERT_NE(history, nullptr);
    // A successful write shows that the store obtained on the retry really works and isn't just a
    // non-null pointer.
    EXPECT_TRUE(history->insertNote(note(QStringLiteral("a"), 1), QStringLiteral("p")));
}

TEST_F(LocalHistoryStore, AnExistingStoreOpensWithWhatItHolds)
{
    QTemporaryDir other;
    {
        // The block limits only the pointer. The store stays cached under this path, which is why
        // the second opening below needs a different one.
        LocalHistory* history = LocalHistory::forAccount(account, other.path());
        ASSERT_TRUE(history->insertNote(note(QStringLiteral("kept"), 1), QStringLiteral("p")));
    }
    // Another base path reaching the same folder is a different cache key,
    // so the file is opened a second time, as after a restart.
    LocalHistory* reopened = LocalHistory::forAccount(account, other.path() + u"/."_s);
    ASSERT_NE(reopened, nullptr);
    // The size is asserted first because constFirst on an empty list is undefined.
    ASSERT_EQ(reopened->notes(QStringLiteral("p")).size(), 1);
    EXPECT_EQ(reopened->notes(QStringLiteral("p")).constFirst().id, QStringLiteral("kept"));
}

TEST_F(LocalHistoryStore, RevisionRisesOnEverySaveAndIsObservable)
{
    LocalHistory* history = store();
    // The spy is connected after the store was opened, so it counts only the signal from the save
    // below.
    QSignalSpy changed(history, &LocalHistory::revisionChanged);
    EXPECT_EQ(history->revision(), 0);
    history->save();
    EXPECT_EQ(history->revision(), 1) << "a save without changes still counts";
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LocalHistoryStore, ABatchIsOneCommitAndObserversHearOfItOnce)
{
    LocalHistory* history = store();
    QSignalSpy revisions(history, &LocalHistory::revisionChanged);
    QSignalSpy chats(history, &LocalHistory::notesChanged);
    {
        // The outer batch holds one transaction open until it ends. Writes inside it succeed at
        // once but stay invisible to other connections, and their signals are held back.
        LocalHistory::Batch batch(*history);
        ASSERT_TRUE(history->insertNote(note(u"a"_s, 1), u"p"_s));
        {
            LocalHistory::Batch nested(*history); // joins the outer one
            ASSERT_TRUE(history->insertNote(note(u"b"_s, 2), u"q"_s));
        }
        ASSERT_TRUE(history->insertNote(note(u"c"_s, 3), u"p"_s));
        // The nested batch has already gone out of scope here, so a count of 0 proves that its end
        // did not commit. WAL lets the tool read the last committed state while the write
        // transaction is still open.
        EXPECT_EQ(sqliteCli(history->filePath(), u"SELECT count(*) FROM notes;"_s), u"0") << "nothing committed yet";
        EXPECT_EQ(revisions.count(), 0);
        // Ending the batch explicitly gives its result. The destructor that runs afterwards must
        // not commit or signal again, as the counts below confirm.
        EXPECT_TRUE(batch.end());
    }
    EXPECT_EQ(sqliteCli(history->filePath(), u"SELECT count(*) FROM notes;"_s), u"3");
    EXPECT_EQ(revisions.count(), 1);
    ASSERT_EQ(chats.count(), 1);
    // The first argument of the single signal lists the people whose notes changed. "p" was
    // written to twice but appears once.
    EXPECT_EQ(chats.constFirst().constFirst().toStringList(), (QStringList { u"p"_s, u"q"_s }));

    // Without a batch every write is its own.
    ASSERT_TRUE(history->insertNote(note(u"d"_s, 4), u"p"_s));
    EXPECT_EQ(revisions.count(), 2);
}

TEST_F(LocalHistoryStore, EntitiesHaveTheirDefaults)
{
    const StoredNote n;
    EXPECT_EQ(n.kind, QStringLiteral("text"));
    // The default time is the first moment of year 1 in UTC, not an invalid QDateTime, so it can
    // be stored and compared like any other.
    EXPECT_EQ(n.at, QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_FALSE(n.read);
    EXPECT_FALSE(n.mine);
    EXPECT_TRUE(n.noteID.isEmpty() && n.personID.isEmpty() && n.text.isEmpty() && n.other.isEmpty()
        && n.roomUrl.isEmpty() && n.voice.isEmpty());
    EXPECT_EQ(n.secs, 0);
    // Two separate objects are compared, so an id shared between all default calls would be
    // caught.
    EXPECT_NE(StoredCall().callID, StoredCall().callID) << "a fresh random id each";
    EXPECT_FALSE(StoredCall().callID.isNull());
    EXPECT_FALSE(StoredLine().call.has_value());

    // The file's own defaults agree: a row inserted with nothing reads back so.
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    // The time column counts milliseconds from 1970, so the start of year 1 is -62135596800
    // seconds times 1000. The output ends in a bar because the last column, the text, is empty.
    EXPECT_EQ(sqliteCli(history->filePath(),
                  QStringLiteral("INSERT INTO notes DEFAULT VALUES; "
                                 "SELECT kind, at, read, mine, secs, text FROM notes;")),
        QStringLiteral("text|-62135596800000|0|0|0|"));
    const auto stored = history->allNotes();
    ASSERT_EQ(stored.size(), 1);
    // Reading the row through the store ties the two sets of defaults together: a change to the
    // default time in either the schema or the struct alone fails here.
    EXPECT_EQ(stored.constFirst().second.at, StoredNote().at);
}

TEST_F(LocalHistoryStore, TheFileReadsRightWithTheSqliteTool)
{
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    const QUuid callID = QUuid::createUuid();
    SavedCall call(callID, QStringLiteral("room"), QStringLiteral("p1"), QStringLiteral("Ana"), std::nullopt, at(1), 90,
        { SavedLine { QUuid::createUuid(), true, QStringLiteral("Me"), QStringLiteral("Hallo"), at(1) } });
    ASSERT_TRUE(history->saveCall(call));
    const QString file = history->filePath();

    const QString schema = sqliteCli(file, QStringLiteral(".schema lines"));
    // The rule has to be part of the table definition, since only then does it hold for other
    // programs that write to the file.
    EXPECT_TRUE(schema.contains(QStringLiteral("REFERENCES calls(id) ON DELETE CASCADE"))) << schema.toStdString();
    EXPECT_EQ(sqliteCli(file, QStringLiteral("PRAGMA user_version")), QString::number(history::schemaVersion));
    // WAL mode is recorded in the database file, so a new connection reports it without setting
    // it.
    EXPECT_EQ(sqliteCli(file, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    // The partner's language was left unset and prints as nothing between two bars. The id is
    // stored in lower case without braces, unlike the upper-case form in search hits.
    EXPECT_EQ(sqliteCli(file, QStringLiteral("SELECT call_id, partner_id, partner_lang, seconds FROM calls")),
        callID.toString(QUuid::WithoutBraces) + u"|p1||90"_s);
    // The second column is the folded copy of the text, stored beside the original.
    EXPECT_EQ(sqliteCli(file, QStringLiteral("SELECT text, text_key FROM lines")), QStringLiteral("Hallo|hallo"));
    EXPECT_EQ(sqliteCli(file, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    // The cascade is in the file, not in our code: another program deleting
    // the call takes its lines with it.
    EXPECT_EQ(
        sqliteCli(file, QStringLiteral("PRAGMA foreign_keys = ON; DELETE FROM calls; SELECT count(*) FROM lines;")),
        QStringLiteral("0"));
    // The store's own connection has to see the other program's deletion and must not answer from
    // an older copy.
    EXPECT_TRUE(history->lines(callID).isEmpty());
}

TEST_F(LocalHistoryStore, EveryQueryShapeHasAnIndex)
{
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    sqlite3* db = handleOf(history);
    // The loop runs over the statement table itself, so a statement added there is checked without
    // changing this test.
    for (int i = 0; i < history::statementCount; ++i) {
        const QByteArray sql = history::statementSql[std::size_t(i)];
        // Reading every note is a full pass by nature.
        if (i == int(history::Statement::AllNotes) || sql.startsWith("INSERT"))
            continue;
        sqlite3_stmt* plan = nullptr;
        // EXPLAIN QUERY PLAN only describes how SQLite would run the statement, so its parameters
        // can stay unbound and no data is touched.
        ASSERT_EQ(
            sqlite3_prepare_v2(db, QByteArray("EXPLAIN QUERY PLAN " + sql).constData(), -1, &plan, nullptr), SQLITE_OK)
            << sql.constData() << sqlite3_errmsg(db);
        // Each row is one step of the plan, and column 3 holds its description.
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const QString step = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
            // A scan of a whole table, or a sort, is a fault unless it works on
            // a bounded window of rows or a join's few matches.
            const bool bareScan = QRegularExpression(u"^SCAN (notes|calls|lines)$"_s).match(step).hasMatch();
            // The pattern is anchored at both ends, so "SCAN notes" fails while "SCAN notes USING
            // INDEX ..." passes: walking an index in order is accepted.
            EXPECT_FALSE(bareScan) << sql.constData() << " -> " << step.toStdString();
            const bool bounded = sql.contains("JOIN");
            // SQLite reports a temporary B-tree when it has to sort or group rows itself because
            // no index supplies the order. Only statements with a JOIN are let off.
            EXPECT_FALSE(step.contains(u"TEMP B-TREE") && !bounded)
                << sql.constData() << " sorts without an index: " << step.toStdString();
        }
        // A prepared statement must be finalized, or it would keep resources of the store's
        // connection.
        sqlite3_finalize(plan);
    }
}

TEST_F(LocalHistoryStore, MigratesAnOlderFileAndRefusesANewerOne)
{
    // A file left at version 0 (created, never set up) is brought up to date.
    const QString accountFolder = dir.filePath(u"History/"_s + accountText(account));
    ASSERT_TRUE(QDir().mkpath(accountFolder));
    const QString file = accountFolder + u"/history.store"_s;
    // The extra table gives the file content of its own, so the store has to set up its tables in
    // a database that isn't empty.
    sqliteCli(file, QStringLiteral("PRAGMA user_version = 0; CREATE TABLE unrelated (x);"));
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(sqliteCli(file, QStringLiteral("PRAGMA user_version")), QString::number(history::schemaVersion));

    // A newer app's file is not touched.
    const QUuid newer = QUuid::createUuid();
    const QString newerFolder = dir.filePath(u"History/"_s + accountText(newer));
    ASSERT_TRUE(QDir().mkpath(newerFolder));
    // 99 stands for a version above the one this code knows.
    sqliteCli(newerFolder + u"/history.store"_s, QStringLiteral("PRAGMA user_version = 99;"));
    EXPECT_EQ(LocalHistory::forAccount(newer, dir.path()), nullptr);
    // Refusing has to leave the version number as it was, since lowering it would make the newer
    // program misread its own file.
    EXPECT_EQ(
        sqliteCli(newerFolder + u"/history.store"_s, QStringLiteral("PRAGMA user_version")), QStringLiteral("99"));
}

TEST_F(LocalHistoryStore, MigratesAVersionOneFileWithItsNotesIntoTheSearchIndex)
{
    const QString accountFolder = dir.filePath(u"History/"_s + accountText(account));
    ASSERT_TRUE(QDir().mkpath(accountFolder));
    const QString file = accountFolder + u"/history.store"_s;
    // Running only the first migration step builds the tables as they were at version 1. Setting
    // user_version to 1 afterwards makes the store go on from there and not repeat that step. The
    // row is inserted before the later steps run, so they have to carry it into the index.
    sqliteCli(file,
        QString::fromUtf8(history::migrationStep(0))
            + u"INSERT INTO notes (note_id, person_id, text, text_key, at) "
              "VALUES ('old', 'p', 'Grüße aus Zürich', 'gruße aus zurich', 1000);"
              "PRAGMA user_version = 1;"_s);
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(sqliteCli(file, u"PRAGMA user_version"_s), QString::number(history::schemaVersion));
    // The query is upper case and lacks the umlaut, so a hit needs the folded form of the old row,
    // not just its text.
    const auto hits = history->search(u"ZURICH"_s, 10);
    ASSERT_EQ(hits.size(), 1) << "found through the index built from the old rows";
    EXPECT_EQ(hits.constFirst().id, u"n:old"_s);

    // The old file keeps unsent text from now on; a blank text removes it.
    EXPECT_EQ(history->draft(u"p"_s), u""_s);
    EXPECT_TRUE(history->setDraft(u"p"_s, u"half a thought"_s));
    // A second draft for the same person replaces the first, so there is one row for each person.
    EXPECT_TRUE(history->setDraft(u"p"_s, u"half a thought, more"_s));
    EXPECT_EQ(history->draft(u"p"_s), u"half a thought, more"_s);
    EXPECT_EQ(sqliteCli(file, u"SELECT text FROM drafts WHERE person_id = 'p'"_s), u"half a thought, more"_s);
    EXPECT_TRUE(history->setDraft(u"p"_s, u" \n "_s));
    EXPECT_EQ(history->draft(u"p"_s), u""_s);
    // The row itself is gone. An empty draft alone wouldn't show that, because a person without a
    // row also reads as empty.
    EXPECT_EQ(sqliteCli(file, u"SELECT count(*) FROM drafts"_s), u"0"_s);
}

// An authorizer that refuses reading one column makes exactly the statements
// that read it fail, as a damaged or busy store would.
int refuseNoteIdReads(void*, int action, const char* table, const char* column, const char*, const char*)
{
    // For SQLITE_READ the two names are the table and the column. Other actions can pass null
    // there, so both pointers are tested before they are compared.
    if (action == SQLITE_READ && table && column && qstrcmp(table, "notes") == 0 && qstrcmp(column, "note_id") == 0)
        return SQLITE_DENY;
    return SQLITE_OK;
}

TEST_F(LocalHistoryStore, AFailedDuplicateCheckNeverInserts)
{
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(history->insertNote(note(QStringLiteral("a"), 1), QStringLiteral("p")));
    const int revision = history->revision();

    // SQLite consults the authorizer while it compiles a statement, so a lookup by note_id fails
    // with an error instead of finding no row. Code that confuses the two would take "a" for new
    // and insert it again.
    sqlite3_set_authorizer(handleOf(history), refuseNoteIdReads, nullptr);
    EXPECT_FALSE(history->insertNote(note(QStringLiteral("a"), 2), QStringLiteral("p")));
    EXPECT_FALSE(history->upsertNote(note(QStringLiteral("a"), 2), QStringLiteral("p")));
    EXPECT_FALSE(history->moveNote(note(QStringLiteral("a"), 2), QStringLiteral("q"), QStringLiteral("p")));
    // The authorizer has to go before the checks below, because reading the notes back needs the
    // refused column too.
    sqlite3_set_authorizer(handleOf(history), nullptr, nullptr);

    EXPECT_EQ(history->allNotes().size(), 1) << "no second copy";
    // The refused calls carried minute 2, so minute 1 shows that the stored note wasn't
    // overwritten either.
    EXPECT_EQ(history->notes(QStringLiteral("p")).constFirst().at, at(1));
    EXPECT_EQ(history->revision(), revision);
}

TEST_F(LocalHistoryStore, WritesReportFailure)
{
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    // With query_only on, SQLite refuses every change on this connection but still reads, so the
    // failures come from the writes themselves.
    ASSERT_TRUE(execSql(history, "PRAGMA query_only = ON"));

    const QUuid callID = QUuid::createUuid();
    SavedCall call(callID, QStringLiteral("room"), QStringLiteral("p1"), QStringLiteral("Ana"), std::nullopt, at(1), 30,
        { SavedLine { QUuid::createUuid(), false, QStringLiteral("Ana"), QStringLiteral("Hi"), at(1) } });
    // Pairs each write with its name, so a failure message says which one wrongly reported
    // success.
    struct Write
    {
        const char* name;
        std::function<bool()> run;
    };
    const LocalNote n = note(QStringLiteral("x"), 1);
    // The lambdas capture by reference and run only in the loop below, while the call, the note
    // and the ids they use still exist.
    const std::vector<Write> writes = {
        { "saveCall", [&] { return history->saveCall(call); } },
        { "insertNote", [&] { return history->insertNote(n, QStringLiteral("p")); } },
        { "deleteCall", [&] { return history->deleteCall(callID); } },
        { "deleteNote", [&] { return history->deleteNote(QStringLiteral("x")); } },
        { "clearNotes", [&] { return history->clearNotes(QStringLiteral("p"), at(5)); } },
        { "deletePersonNotes", [&] { return history->deletePersonNotes(QStringLiteral("p")); } },
    };
    for (const Write& write : writes)
        EXPECT_FALSE(write.run()) << write.name;
    ASSERT_TRUE(execSql(history, "PRAGMA query_only = OFF"));

    EXPECT_FALSE(history->call(callID).has_value());
    EXPECT_TRUE(history->allNotes().isEmpty());
    EXPECT_TRUE(history->saveCall(call)) << "works again once the store does";
    EXPECT_EQ(history->lines(callID).size(), 1);
}

TEST_F(LocalHistoryStore, ACallIsStoredWithAllItsLinesOrNotAtAll)
{
    LocalHistory* history = store();
    ASSERT_NE(history, nullptr);
    // The second line's insert fails: the call and its first line go too.
    ASSERT_TRUE(execSql(history,
        "CREATE TRIGGER no_bad BEFORE INSERT ON lines WHEN NEW.text = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END"));
    const QUuid callID = QUuid::createUuid();
    // The good line comes first, so it has already been inserted when the trigger aborts the
    // second. Saving has to undo the call and that line, not just stop.
    SavedCall call(callID, QStringLiteral("room"), QStringLiteral("p1"), QStringLiteral("Ana"), std::nullopt, at(1), 30,
        { SavedLine { QUuid::createUuid(), false, QStringLiteral("Ana"), QStringLiteral("good"), at(1) },
            SavedLine { QUuid::createUuid(), false, QStringLiteral("Ana"), QStringLiteral("bad"), at(2) } });
    EXPECT_FALSE(history->saveCall(call));
    EXPECT_FALSE(history->call(callID).has_value());
    // Counting in the file covers a line left behind without its call, which a lookup by call
    // would miss.
    EXPECT_EQ(sqliteCli(history->filePath(), QStringLiteral("SELECT count(*) FROM lines")), QStringLiteral("0"));
}

} // namespace
} // namespace kirun::test
