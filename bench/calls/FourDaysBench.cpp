// A busy month in the four-day grid: planned calls and busy intervals across
// October 2025 in Berlin (with the autumn clock change) grouped into their
// days and laid out, geometry only, for every day of the month; timed in turn
// with std::stable_sort of the same items by start. `ratio` is layout time
// over sorting time; `growth` and `sortGrowth` are the per-item times at this
// size over those at 1k.
#include "KirunKit/calls/FourDays.h"
#include "KirunKit/core/WallTime.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

struct Month
{
    QList<kirun::UpcomingCall> calls;
    QList<kirun::BusyBlock> busy;
    QList<kirun::ZoneDay> days;
};

// Half calls, half busy intervals, on quarter hours of the month.
Month busyMonth(int items, const QTimeZone& zone)
{
    Month month;
    for (QDate date(2025, 10, 1); date.month() == 10; date = date.addDays(1))
        month.days << kirun::ZoneDay::on(date, zone);
    const qint64 start = month.days.first().start.toSecsSinceEpoch();
    const qint64 quarters = month.days.first().start.secsTo(month.days.last().end) / 900;
    QRandomGenerator random(20251026);
    for (int i = 0; i < items; ++i) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(start + random.bounded(quarters - 8) * 900, Qt::UTC);
        if (i % 2 == 0) {
            kirun::UpcomingCall call;
            call.room = QStringLiteral("room-%1").arg(i);
            call.startsAt = at;
            call.minutes = 30 + (i % 4) * 15;
            month.calls << call;
        } else {
            month.busy << kirun::BusyBlock { at, at.addSecs(1800 + (i % 3) * 900) };
        }
    }
    return month;
}

void layoutAgainstSorted(benchmark::State& state)
{
    static double oursAt1k = 0;
    static double sortAt1k = 0;
    const QTimeZone berlin("Europe/Berlin");
    const int items = int(state.range(0));
    const Month month = busyMonth(items, berlin);
    const QDateTime now = kirun::resolveWallTime(QDate(2025, 10, 14), QTime(9, 0), berlin);
    QList<qint64> starts;
    for (const kirun::ZoneDay& day : month.days)
        starts << day.start.toMSecsSinceEpoch();
    const auto dayOf = [&](const QDateTime& moment) {
        return std::upper_bound(starts.begin(), starts.end(), moment.toMSecsSinceEpoch()) - starts.begin() - 1;
    };

    double sortSeconds = 0;
    double oursSeconds = 0;
    qsizetype sink = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            QList<QDateTime> sorted;
            sorted.reserve(items);
            for (const kirun::UpcomingCall& call : month.calls)
                sorted << call.startsAt;
            for (const kirun::BusyBlock& block : month.busy)
                sorted << block.start;
            std::stable_sort(sorted.begin(), sorted.end());
            sink += sorted.size();
        }
        auto t1 = Clock::now();
        {
            QList<kirun::FourDays::ColumnInput> inputs(month.days.size());
            for (const kirun::UpcomingCall& call : month.calls)
                inputs[dayOf(call.startsAt)].calls << call;
            for (const kirun::BusyBlock& block : month.busy)
                inputs[dayOf(block.start)].busy << block;
            for (qsizetype d = 0; d < month.days.size(); ++d) {
                const kirun::FourDays::Column column
                    = kirun::FourDays::layout(month.days[d].start, inputs[d], now, berlin);
                sink += column.cards.size() + column.busy.size();
            }
        }
        auto t2 = Clock::now();
        sortSeconds += std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    state.counters["ratio"] = oursSeconds / sortSeconds;
    const double oursPerItem = oursSeconds / double(state.iterations()) / items;
    const double sortPerItem = sortSeconds / double(state.iterations()) / items;
    if (items == 1'000) {
        oursAt1k = oursPerItem;
        sortAt1k = sortPerItem;
    } else if (oursAt1k > 0) {
        state.counters["growth"] = oursPerItem / oursAt1k;
        state.counters["sortGrowth"] = sortPerItem / sortAt1k;
    }
}

} // namespace

BENCHMARK(layoutAgainstSorted)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
