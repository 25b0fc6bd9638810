// Opening a conversation: the timeline's first page ready with its day
// titles, and the count that decides whether the chat must be marked read,
// timed against the raw SQLite read of the same newest page on the same
// file (prepared once, every row stepped and every column read).
// `open_ratio` is our time over the raw time; `growth_ratio` on the 10k case
// is its time over the 1k case's (nothing should grow with the chat).
#include "KirunKit/conversations/ChatTimeline.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/history/HistoryStatements.h"
#include "KirunKit/history/LocalHistory.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

using kirun::ChatTimeline;
using kirun::LocalHistory;
using kirun::history::Statement;
using Clock = std::chrono::steady_clock;

const QString chat = QStringLiteral("7d1c2a3b-1111-4000-8000-000000000001");

struct DataSet
{
    std::unique_ptr<QTemporaryDir> dir;
    LocalHistory* history = nullptr;
    sqlite3* raw = nullptr;
};

// One conversation of `notes` notes an hour apart (a day title every 24
// rows), beside 50 other chats of 100 notes each.
DataSet& dataSet(int notes)
{
    static std::map<int, DataSet> sets;
    DataSet& set = sets[notes];
    if (set.history)
        return set;
    set.dir = std::make_unique<QTemporaryDir>();
    set.history = LocalHistory::forAccount(QUuid::createUuid(), set.dir->path());
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0), QTimeZone::utc());
    {
        LocalHistory::Batch batch(*set.history);
        for (int i = 0; i < notes; ++i) {
            kirun::LocalNote note;
            note.id = QStringLiteral("n%1").arg(i);
            note.mine = i % 3 == 0;
            note.text = QStringLiteral("Shall we move the call to Thursday morning? %1").arg(i);
            note.other = note.text.toUpper();
            note.at = start.addSecs(qint64(i) * 3600);
            note.read = true;
            (void)set.history->insertNote(note, chat);
        }
        for (int c = 0; c < 50; ++c) {
            for (int i = 0; i < 100; ++i) {
                kirun::LocalNote note;
                note.id = QStringLiteral("o%1-%2").arg(c).arg(i);
                note.text = QStringLiteral("another chat");
                note.at = start.addSecs(qint64(i) * 600);
                (void)set.history->insertNote(note, QStringLiteral("other-%1").arg(c));
            }
        }
    }
    sqlite3_open_v2(qPrintable(set.history->filePath()), &set.raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(set.raw, "PRAGMA mmap_size = 268435456; PRAGMA cache_size = -16000;", nullptr, nullptr, nullptr);
    return set;
}

void BM_OpenConversation(benchmark::State& state)
{
    static double oneK = 0;
    const int notes = int(state.range(0));
    kirun::InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
    DataSet& set = dataSet(notes);
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(set.raw, kirun::history::statementSql[std::size_t(Statement::NotesPage)], -1,
        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    const QByteArray key = chat.toUtf8();
    double oursTotal = 0;
    double rawTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            ChatTimeline timeline;
            timeline.setSource(set.history, chat);
            benchmark::DoNotOptimize(set.history->unreadCount(chat));
            benchmark::DoNotOptimize(timeline.count());
        }
        const auto t1 = Clock::now();
        sqlite3_bind_text(raw, 1, key.constData(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(raw, 2, ChatTimeline::defaultPageSize);
        int64_t sum = 0;
        while (sqlite3_step(raw) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(raw); ++c)
                sum += sqlite3_column_type(raw, c) == SQLITE_TEXT ? sqlite3_column_bytes(raw, c)
                                                                  : sqlite3_column_int64(raw, c);
        }
        sqlite3_reset(raw);
        benchmark::DoNotOptimize(sum);
        const auto t2 = Clock::now();
        const double ours = std::chrono::duration<double>(t1 - t0).count();
        oursTotal += ours;
        rawTotal += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(ours);
    }
    sqlite3_finalize(raw);
    state.counters["open_ratio"] = oursTotal / rawTotal;
    const double perOp = oursTotal / double(state.iterations());
    if (notes == 1'000)
        oneK = perOp;
    else if (oneK > 0)
        state.counters["growth_ratio"] = perOp / oneK;
}

} // namespace

BENCHMARK(BM_OpenConversation)->Arg(1'000)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
