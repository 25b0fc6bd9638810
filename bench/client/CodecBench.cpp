// The described-record codec reading a list of 10 000 person-sized records,
// against QJsonDocument parsing the same bytes: what strict, key-converting
// decoding costs on top of the JSON parse (goal: at most 1.2 times the parse).
#include "AlternatingRatio.h"
#include "KirunKit/client/ApiCoding.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>

#include <simdjson.h>

using namespace Qt::StringLiterals;

namespace bench_records {

struct PageLink
{
    QString id;
    std::optional<bool> mine;
};
BOOST_DESCRIBE_STRUCT(PageLink, (), (id, mine))

// Twelve members of the kinds a people-list entry has.
struct Entry
{
    std::optional<QString> id;
    QString name;
    std::optional<QString> lang;
    std::optional<QString> photoUrl;
    qint64 calls = 0;
    qint64 seconds = 0;
    QDateTime firstAt;
    QDateTime lastAt;
    std::optional<QString> tz;
    std::optional<QString> nick;
    std::optional<QString> request;
    std::optional<PageLink> page;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (id, name, lang, photoUrl, calls, seconds, firstAt, lastAt, tz, nick, request, page))

} // namespace bench_records

namespace {

const QByteArray& answer()
{
    static const QByteArray bytes = [] {
        QJsonArray list;
        for (int i = 0; i < 10000; ++i) {
            QJsonObject entry { { u"id"_s, u"5b0c1e1a-7d2f-4c55-9e0f-%1"_s.arg(i, 12, 10, QChar(u'0')) },
                { u"name"_s, u"Person number %1"_s.arg(i) }, { u"lang"_s, u"de"_s },
                { u"photo_url"_s, u"https://cdn.kirun.app/photos/%1.jpg"_s.arg(i) }, { u"calls"_s, i % 40 },
                { u"seconds"_s, i * 37 }, { u"first_at"_s, u"2024-01-02T08:15:00Z"_s },
                { u"last_at"_s, u"2024-05-01 10:00:00.123456"_s }, { u"tz"_s, u"Europe/Berlin"_s },
                { u"nick"_s, u"person_%1"_s.arg(i) }, { u"request"_s, QJsonValue() } };
            if (i % 5 == 0)
                entry.insert(u"page"_s, QJsonObject { { u"id"_s, u"P%1"_s.arg(i) }, { u"mine"_s, false } });
            list.append(entry);
        }
        return QJsonDocument(list).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

void BM_RawParse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(answer()));
    state.SetBytesProcessed(state.iterations() * answer().size());
}
BENCHMARK(BM_RawParse)->Unit(benchmark::kMillisecond);

void BM_DescribedDecode(benchmark::State& state)
{
    for (auto _ : state) {
        const auto entries = kirun::apiDecoder.decode<QList<bench_records::Entry>>(answer());
        if (entries.size() != 10000)
            state.SkipWithError("the list did not decode");
        benchmark::DoNotOptimize(entries);
    }
    state.SetBytesProcessed(state.iterations() * answer().size());
}
BENCHMARK(BM_DescribedDecode)->Unit(benchmark::kMillisecond);

// Both timed in turn in one case, so the machine's state between two
// separate cases does not skew the ratio.
void BM_DecodeVsParse(benchmark::State& state)
{
    kirun::bench::alternatingRatio(
        state, "decode_ratio", [] { benchmark::DoNotOptimize(QJsonDocument::fromJson(answer())); },
        [] { benchmark::DoNotOptimize(kirun::apiDecoder.decode<QList<bench_records::Entry>>(answer())); });
}
BENCHMARK(BM_DecodeVsParse)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same decode against simdjson's own parse of the bytes (the parser the
// codec reads with, its buffers kept as the codec keeps them): what reading
// into records adds to the parse alone.
void BM_DecodeVsParseSimdjson(benchmark::State& state)
{
    answer();
    simdjson::dom::parser parser;
    kirun::bench::alternatingRatio(
        state, "decode_vs_simdjson_ratio",
        [&] { benchmark::DoNotOptimize(parser.parse(answer().constData(), std::size_t(answer().size())).error()); },
        [] { benchmark::DoNotOptimize(kirun::apiDecoder.decode<QList<bench_records::Entry>>(answer())); });
}
BENCHMARK(BM_DecodeVsParseSimdjson)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
