// Day groups of a month of planned calls in Berlin, March 2025 (with the
// spring clock change), timed in turn with std::stable_sort of the same
// records by start: `ratio` is grouping time over sorting time. The
// per-call cost at 10k against 1k shows how both grow.
#include "AlternatingRatio.h"
#include "KirunKit/scheduling/CallDays.h"
#include "KirunKit/scheduling/CallsCalendar.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

QList<kirun::UpcomingCall> monthOfCalls(int count)
{
    QRandomGenerator random(20250330);
    const qint64 monthStart = QDateTime(QDate(2025, 3, 1), QTime(0, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch();
    QList<kirun::UpcomingCall> calls;
    calls.reserve(count);
    for (int i = 0; i < count; ++i) {
        kirun::UpcomingCall call;
        call.room = QStringLiteral("room-%1").arg(i);
        call.url = QStringLiteral("https://kirun.app/c/") + call.room;
        call.startsAt
            = QDateTime::fromSecsSinceEpoch(monthStart + qint64 { random.bounded(31 * 24 * 4) } * 900, Qt::UTC);
        call.opensAt = call.startsAt.addSecs(-600);
        call.role = QStringLiteral("host");
        call.other = kirun::UpcomingCall::Other { QStringLiteral("p%1").arg(i % 50),
            QStringLiteral("Person %1").arg(i % 50), QStringLiteral("de"), QStringLiteral("Europe/Berlin"), true };
        call.minutes = 30 + (i % 4) * 15;
        calls.append(call);
    }
    return calls;
}

void groupedAgainstSorted(benchmark::State& state)
{
    const QList<kirun::UpcomingCall> calls = monthOfCalls(int(state.range(0)));
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime now = QDateTime(QDate(2025, 3, 10), QTime(9, 0), berlin);
    qsizetype sink = 0;
    kirun::bench::alternatingRatio(
        state, "ratio",
        [&] {
            QList<kirun::UpcomingCall> sorted = calls;
            std::stable_sort(sorted.begin(), sorted.end(),
                [](const kirun::UpcomingCall& a, const kirun::UpcomingCall& b) { return a.startsAt < b.startsAt; });
            sink += sorted.size();
        },
        [&] {
            sink += kirun::callDays(calls, now, berlin).size();
            sink += kirun::CallsCalendar::callDays(calls, berlin).size();
        });
    benchmark::DoNotOptimize(sink);
    state.counters["perCall"] = benchmark::Counter(
        double(state.iterations()) * double(calls.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(groupedAgainstSorted)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
