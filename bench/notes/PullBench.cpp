// Pulling 10,000 sealed notes from the stand-in into a real store (pages over
// HTTP, decoding, opening each box, one store write per note), against
// opening the same boxes with bare OpenSSL calls and one prepared SQLite
// insert per note into a fresh file with the store's settings.
#include "AlternatingRatio.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/notes/StrictBase64.h"
#include "RawBox.h"
#include "SealedNotesService.h"
#include "StandIn.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Sets the boxes sealed, the bare inserts and the count both checks demand; at 500 a page it fills
// 20 pages.
constexpr int noteCount = 10000;
// The signed-in user, the saved private key, the settings keys and the history store all take this
// same id, so a change in one place alone would part them.
const QString account = u"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab"_s;
const QString person = u"a1b2c3d4-0000-4000-8000-00000000000f"_s;

// Everything both sides of the ratio share, built once. Members are destroyed in reverse order, so
// the sync goes before the app and keys it was built from, the app before its session, and the
// server last.
struct Fixture
{
    kirun::standin::StandIn server;
    kirun::standin::SealedNotesService* notes = new kirun::standin::SealedNotesService(server);
    std::shared_ptr<kirun::MemoryTokenStore> tokens = std::make_shared<kirun::MemoryTokenStore>();
    std::unique_ptr<kirun::AuthSession> session;
    std::unique_ptr<kirun::AppModel> app;
    std::shared_ptr<kirun::MemoryAccountKeyStore> keys = std::make_shared<kirun::MemoryAccountKeyStore>();
    std::unique_ptr<kirun::NotesSync> sync;
    kirun::P256PrivateKey key = kirun::P256PrivateKey::generate();
    // Entry i is the sealed form of note "n" + i, kept as raw bytes for the bare side; the service
    // gets the same bytes as Base64.
    QList<QByteArray> boxes;

    // The order matters: the server runs before its base URL is read, and the service's public key
    // and the saved private key, halves of one pair, are both in place before the sync checks
    // them.
    Fixture()
    {
        server.start();
        session = std::make_unique<kirun::AuthSession>(server.baseUrl(), tokens);
        QCoro::waitFor(tokens->save({ u"access"_s, u"refresh"_s, 3600 }));
        app = std::make_unique<kirun::AppModel>(*session);
        kirun::User user;
        user.id = QUuid::fromString(account);
        user.name = u"Ann"_s;
        user.uiLang = u"en"_s;
        user.onboarded = true;
        app->apply(user);
        notes->publicKey = key.publicKey().text();
        notes->pageSize = 500;
        QCoro::waitFor(keys->save(key.rawScalar(), account));
        sync = std::make_unique<kirun::NotesSync>(*app, keys);
        QCoro::waitFor(sync->check());
        for (int i = 0; i < noteCount; ++i) {
            // For i = 7 the record has the id "n7" and a text ending in "number 7", so ids are
            // unique and lengths differ only by the digits.
            const QByteArray record = R"({"id":"n)" + QByteArray::number(i)
                + R"(","at":"2026-12-01T10:00:00Z","kind":"text","mine":false,"text":"A note of an ordinary length, number )"
                + QByteArray::number(i) + R"("})";
            // Sealed here once, so neither side of the ratio pays for sealing and both open
            // identical boxes.
            boxes.append(kirun::NoteBox::seal(record, key.publicKey(), kirun::NoteBox::noteLabel));
            notes->addHistory(person, QString::fromLatin1(kirun::encodeBase64(boxes.back())));
        }
    }
};

// Built on the first call and kept until the process ends; the benchmark asks for it before it
// starts the comparison.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// One full pull into an empty store. The folder is new each time but QSettings outlives it, so the
// saved state has to be put back by hand first.
void pullIntoAFreshStore(Fixture& f)
{
    QTemporaryDir folder;
    QSettings settings;
    // A cursor left by the round before would not fit a store that holds none of its notes.
    settings.remove(kirun::notesSettingsKey(kirun::NotesSync::cursorKey(account)));
    // The flag's key holds the public key too, and the fixture makes a new pair in each run, so it
    // is set again here.
    settings.setValue(
        kirun::notesSettingsKey(kirun::NotesSync::importFlagKey(account, f.key.publicKey().text())), true);
    // A store of its own each time: the account id names the store's file.
    kirun::LocalHistory* history = kirun::LocalHistory::forAccount(QUuid::fromString(account), folder.path());
    QCoro::waitFor(f.sync->pull(history));
    // A partial pull would look fast, so a wrong count ends the process instead of giving a
    // figure.
    if (history->notes(person).size() != noteCount)
        qFatal("the pull missed notes");
}

// The yardstick: one thread, one statement, one row per box, with no decoding of the record
// inside.
void openAndInsertRaw(Fixture& f)
{
    QTemporaryDir folder;
    sqlite3* db = nullptr;
    sqlite3_open(QString(folder.path() + u"/raw.sqlite"_s).toUtf8().constData(), &db);
    // No transaction is opened, so each insert below commits by itself, like a store that writes
    // note by note.
    sqlite3_exec(db,
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
        "CREATE TABLE notes (id TEXT, person TEXT, body BLOB)",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO notes (id, person, body) VALUES (?, ?, ?)", -1, &insert, nullptr);
    int stored = 0;
    for (int i = 0; i < noteCount; ++i) {
        const QByteArray plain = kirun::bench::rawOpen(f.boxes[i], f.key.handle());
        const QByteArray id = "n" + QByteArray::number(i);
        // SQLITE_TRANSIENT makes SQLite copy the bytes; the literal "p" lives for the whole
        // program and needs no copy.
        sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, "p", 1, SQLITE_STATIC);
        sqlite3_bind_blob(insert, 3, plain.constData(), int(plain.size()), SQLITE_TRANSIENT);
        // Adds 1 for each finished insert, so a single failure leaves the sum short of noteCount.
        stored += sqlite3_step(insert) == SQLITE_DONE;
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(insert);
    }
    // The statement goes first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    if (stored != noteCount)
        qFatal("the bare inserts failed");
}

// The bare work is handed over first and the pull second.
void pullTenThousand(benchmark::State& state)
{
    Fixture& f = fixture();
    kirun::bench::alternatingRatio(
        state, "pull_ratio", [&] { openAndInsertRaw(f); }, [&] { pullIntoAFreshStore(f); });
}

} // namespace

BENCHMARK(pullTenThousand)->Iterations(3)->Unit(benchmark::kMillisecond);
