// Reading a people list of 10 000 entries into records, against parsing the
// same bytes into a QJsonDocument alone: what the strict record decoding costs
// on top of the JSON parse (goal: at most 1.2 times the raw parse).
#include "AlternatingRatio.h"
#include "KirunKit/api/PeopleEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <simdjson.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray peopleAnswer(int count)
{
    QJsonArray people;
    for (int i = 0; i < count; ++i) {
        QJsonObject person {
            { u"id"_s, u"5b0c1e1a-7d2f-4c55-9e0f-%1"_s.arg(i, 12, 10, QChar(u'0')) },
            { u"name"_s, u"Person number %1"_s.arg(i) },
            { u"lang"_s, i % 2 ? u"de"_s : u"pt-br"_s },
            { u"photo_url"_s, u"https://cdn.kirun.app/photos/%1.jpg"_s.arg(i) },
            { u"calls"_s, i % 40 },
            { u"seconds"_s, i * 37 },
            { u"first_at"_s, u"2024-01-%1T08:15:00Z"_s.arg(1 + i % 28, 2, 10, QChar(u'0')) },
            { u"last_at"_s, u"2024-05-01 10:00:00.123456"_s },
            { u"tz"_s, u"Europe/Berlin"_s },
            { u"nick"_s, u"person_%1"_s.arg(i) },
            { u"request"_s, QJsonValue() },
        };
        if (i % 5 == 0)
            person.insert(u"page"_s,
                QJsonObject { { u"id"_s, u"P%1"_s.arg(i) }, { u"name"_s, u"Company %1"_s.arg(i) },
                    { u"logo_url"_s, u"https://cdn.kirun.app/logos/%1.png"_s.arg(i) }, { u"mine"_s, false } });
        if (i % 7 == 0)
            person.remove(u"id"_s); // a guest
        people.append(person);
    }
    return QJsonDocument(people).toJson(QJsonDocument::Compact);
}

const QByteArray& answer()
{
    static const QByteArray bytes = peopleAnswer(10000);
    return bytes;
}

void BM_RawParsePeople(benchmark::State& state)
{
    answer(); // made once, outside the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(answer()));
    state.SetBytesProcessed(state.iterations() * answer().size());
}
BENCHMARK(BM_RawParsePeople)->Unit(benchmark::kMillisecond);

void BM_DecodePeople(benchmark::State& state)
{
    const auto request = kirun::Endpoints::people();
    using Answer = decltype(request)::Answer;
    answer();
    qsizetype decoded = 0;
    for (auto _ : state) {
        const Answer people = kirun::apiDecoder.decode<Answer>(answer());
        decoded = people.size();
        benchmark::DoNotOptimize(people);
    }
    if (decoded != 10000)
        state.SkipWithError("the answer did not decode into 10 000 people");
    state.SetBytesProcessed(state.iterations() * answer().size());
}
BENCHMARK(BM_DecodePeople)->Unit(benchmark::kMillisecond);

// Both readings timed in turn within each round, so a busy machine weighs on
// them alike and the ratio stays fair.
void BM_DecodePeopleRatio(benchmark::State& state)
{
    answer();
    kirun::bench::alternatingRatio(
        state, "decode_ratio", [] { benchmark::DoNotOptimize(QJsonDocument::fromJson(answer())); },
        [] { benchmark::DoNotOptimize(kirun::apiDecoder.decode<QList<kirun::Person>>(answer())); });
}
BENCHMARK(BM_DecodePeopleRatio)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same decode against simdjson's own parse of the bytes (the parser the
// codec reads with, its buffers kept as the codec keeps them): what reading
// into records adds to the parse alone.
void BM_DecodePeopleRatioSimdjson(benchmark::State& state)
{
    answer();
    simdjson::dom::parser parser;
    kirun::bench::alternatingRatio(
        state, "decode_vs_simdjson_ratio",
        [&] { benchmark::DoNotOptimize(parser.parse(answer().constData(), std::size_t(answer().size())).error()); },
        [] { benchmark::DoNotOptimize(kirun::apiDecoder.decode<QList<kirun::Person>>(answer())); });
}
BENCHMARK(BM_DecodePeopleRatioSimdjson)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
