// The local history's reads at 10k and 100k notes over 1k conversations,
// each timed against the raw SQLite query of the same shape on the same
// file (prepared once, rows stepped and every column read, no conversion):
// `<shape>_ratio` is our time over the raw time. `growth_ratio` on a 100k
// case is its time over the 10k case's.
#include "KirunKit/history/HistorySchema.h"
#include "KirunKit/history/HistoryStatements.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/TextFold.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

using kirun::LocalHistory;
using kirun::history::Statement;
using Clock = std::chrono::steady_clock;

constexpr int conversations = 1000;
constexpr int pageSize = 50;
constexpr int searchLimit = 50;
const QString rareWord = QStringLiteral("Zanzíbar");
const QString commonWord = QStringLiteral("hello");

struct DataSet
{
    std::unique_ptr<QTemporaryDir> dir;
    LocalHistory* history = nullptr;
    sqlite3* raw = nullptr;
};

QString person(int i)
{
    return QStringLiteral("person-%1").arg(i);
}

// The busy conversations are person-0, person-100, ... person-900.
int busy(int i)
{
    return (i % 10) * 100;
}

// Notes over 1k conversations, newest last: ten busy conversations take a
// tenth of all notes (the timelines whose newest page is read), the others
// share the rest. About one note in three holds the common word, five hold
// the rare one; the newest note of every tenth conversation is unread (a
// badge of about 100 at any size).
DataSet& dataSet(int notes)
{
    static std::map<int, DataSet> sets;
    DataSet& set = sets[notes];
    if (set.history)
        return set;
    set.dir = std::make_unique<QTemporaryDir>();
    set.history = LocalHistory::forAccount(QUuid::createUuid(), set.dir->path());
    const QStringList vocabulary
        = QStringLiteral("the call went well we talked about plans for the week and the trip see you soon thanks again "
                         "tomorrow morning works for me let us meet at the station coffee after lunch maybe later")
              .split(u' ');
    QRandomGenerator random(7);
    sqlite3* db = set.history->sqliteHandle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < notes; ++i) {
        kirun::LocalNote note;
        note.id = QStringLiteral("n%1").arg(i);
        note.mine = i % 2 == 0;
        QStringList words;
        for (int w = 0; w < 12; ++w)
            words.append(vocabulary.at(int(random.bounded(vocabulary.size()))));
        if (random.bounded(3) == 0)
            words.insert(3, commonWord);
        if (i % (notes / 5) == 17)
            words.append(rareWord);
        note.text = words.join(u' ');
        note.other = note.text.toUpper();
        note.at = start.addSecs(qint64 { i } * 60);
        note.read = true;
        (void)set.history->insertNote(note, i % 10 == 0 ? person(busy(i / 10)) : person(i % conversations));
    }
    sqlite3_exec(db,
        "UPDATE notes SET read = 0 WHERE mine = 0 AND id IN (SELECT max(id) FROM notes GROUP BY person_id) AND "
        "CAST(substr(person_id, 8) AS INTEGER) % 10 = 1; COMMIT;",
        nullptr, nullptr, nullptr);
    for (int c = 0; c < conversations; ++c) {
        QList<kirun::SavedLine> lines;
        for (int l = 0; l < 5; ++l)
            lines.append({ QUuid::createUuid(), l % 2 == 0, QStringLiteral("Ana"),
                QStringLiteral("line %1 hello about the trip").arg(l), start.addSecs(c * 600 + l) });
        (void)set.history->saveCall(kirun::SavedCall(QUuid::createUuid(), QStringLiteral("room"), person(c),
            QStringLiteral("Ana %1").arg(c), std::nullopt, start.addSecs(qint64 { c } * 600), 300, lines));
    }
    // The raw side reads with the same cache and mapping as the store, so the
    // ratio is what our layer adds.
    sqlite3_open_v2(qPrintable(set.history->filePath()), &set.raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(set.raw, "PRAGMA mmap_size = 268435456; PRAGMA cache_size = -16000;", nullptr, nullptr, nullptr);
    kirun::history::registerFoldFunction(set.raw);
    return set;
}

struct RawStatement
{
    sqlite3_stmt* stmt = nullptr;
    RawStatement(sqlite3* db, Statement which)
    {
        sqlite3_prepare_v3(
            db, kirun::history::statementSql[std::size_t(which)], -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    }
    ~RawStatement() { sqlite3_finalize(stmt); }
    int rows = 0;
    // Steps every row and touches every column, as a reader would.
    int64_t run()
    {
        int64_t sum = 0;
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    sum += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) != nullptr);
                else
                    sum += sqlite3_column_int64(stmt, c);
            }
        }
        sqlite3_reset(stmt);
        return sum;
    }
};

void bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Times `ours` and `raw` alternately; reports our time per operation and the
// ratio, and the growth over the 10k case of the same shape.
template<typename Ours, typename Raw>
void compare(benchmark::State& state, const char* shape, int notes, Ours ours, Raw raw)
{
    static std::map<std::string, double> tenK;
    double oursTotal = 0;
    double rawTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        raw();
        const auto t2 = Clock::now();
        const double oursSeconds = std::chrono::duration<double>(t1 - t0).count();
        oursTotal += oursSeconds;
        rawTotal += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(oursSeconds);
    }
    state.counters[std::string(shape) + "_ratio"] = oursTotal / rawTotal;
    const double perOp = oursTotal / double(state.iterations());
    if (notes == 10'000)
        tenK[shape] = perOp;
    else if (tenK.count(shape))
        state.counters["growth_ratio"] = perOp / tenK[shape];
}

void BM_NewestPage(benchmark::State& state)
{
    const int notes = int(state.range(0));
    DataSet& set = dataSet(notes);
    RawStatement raw(set.raw, Statement::NewestNotes);
    int i = 0;
    compare(
        state, "page", notes, [&] { benchmark::DoNotOptimize(set.history->newestNotes(person(busy(i)), pageSize)); },
        [&] {
            bindText(raw.stmt, 1, person(busy(i++)));
            sqlite3_bind_int(raw.stmt, 2, pageSize);
            benchmark::DoNotOptimize(raw.run());
        });
}

void BM_UnreadTotal(benchmark::State& state)
{
    const int notes = int(state.range(0));
    DataSet& set = dataSet(notes);
    RawStatement raw(set.raw, Statement::UnreadTotal);
    compare(
        state, "unread", notes, [&] { benchmark::DoNotOptimize(set.history->unreadTotal()); },
        [&] { benchmark::DoNotOptimize(raw.run()); });
}

// The raw side runs the statements the store runs for a word of three
// characters or more: the newest notes (and lines) first, the trigram index
// when they do not fill the page.
void search(benchmark::State& state, const QString& word, const char* shape)
{
    const int notes = int(state.range(0));
    DataSet& set = dataSet(notes);
    RawStatement recentNotes(set.raw, Statement::SearchRecentNotes);
    RawStatement indexedNotes(set.raw, Statement::SearchIndexedNotes);
    RawStatement recentLines(set.raw, Statement::SearchRecentLines);
    RawStatement indexedLines(set.raw, Statement::SearchIndexedLines);
    const QString match = u'"' + kirun::foldForSearch(word) + u'"';
    const auto runShape = [&](RawStatement& recent, RawStatement& indexed, int keys) {
        sqlite3_bind_int(recent.stmt, 1, 999);
        for (int k = 0; k < keys; ++k)
            bindText(recent.stmt, 2 + k, word);
        sqlite3_bind_int(recent.stmt, 2 + keys, searchLimit);
        int64_t sum = recent.run();
        if (recent.rows < searchLimit) {
            bindText(indexed.stmt, 1, match);
            for (int k = 0; k < keys; ++k)
                bindText(indexed.stmt, 2 + k, word);
            sqlite3_bind_int(indexed.stmt, 2 + keys, searchLimit);
            sum += indexed.run();
        }
        return sum;
    };
    compare(
        state, shape, notes, [&] { benchmark::DoNotOptimize(set.history->search(word, searchLimit)); },
        [&] {
            benchmark::DoNotOptimize(runShape(recentNotes, indexedNotes, 2) + runShape(recentLines, indexedLines, 1));
        });
}

void BM_SearchRare(benchmark::State& state)
{
    search(state, rareWord, "search_rare");
}

void BM_SearchCommon(benchmark::State& state)
{
    search(state, commonWord, "search_common");
}

BENCHMARK(BM_NewestPage)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnreadTotal)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchRare)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchCommon)->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
