// 1,000 transcript deltas as the room receives them (data packets on the
// call topic from the translator) through the message check, the parser and
// the call model into its feed, against QJsonDocument::fromJson of the same
// packets: `model_over_parse` is our time over the bare parse.
#include "AlternatingRatio.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/call/CallMessage.h"
#include "KirunKit/call/CallModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace kirun;

// A room that is never joined: the benchmark hands events to the model itself.
class IdleRoom : public CallRoom
{
public:
    QCoro::Task<> connect(QString, QString) override { co_return; }
    QCoro::Task<> setMicrophone(bool) override { co_return; }
    QCoro::Task<> leave() override { co_return; }
    std::shared_ptr<CallEventStream> events() override { return m_events; }

private:
    std::shared_ptr<CallEventStream> m_events = CallEventStream::create();
};

class GrantedMic : public MicPermission
{
public:
    QCoro::Task<bool> request() override { co_return true; }
};

std::vector<QByteArray> deltas()
{
    std::vector<QByteArray> packets;
    for (int i = 0; i < 1000; ++i) {
        const bool mine = i % 40 < 20; // turns of twenty pieces, taking turns
        // This user's identity is the model's own, empty until a join.
        const QByteArray speaker = mine ? "" : "lea";
        const QByteArray kind = i % 2 ? "translation" : "original";
        packets.push_back(R"({"type":"transcript","speaker":")" + speaker + R"(","speaker_name":"Speaker","listener":")"
            + (mine ? QByteArray("lea") : QByteArray()) + R"(","kind":")" + kind + R"(","delta":" word)"
            + QByteArray::number(i) + R"("})");
    }
    return packets;
}

void BM_TranscriptDeltas(benchmark::State& state)
{
    const std::vector<QByteArray> packets = deltas();
    AuthSession session(QUrl(QStringLiteral("http://127.0.0.1:9")), std::make_shared<MemoryTokenStore>());
    AppModel app(session);
    QDateTime now(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());
    const QString topic = QStringLiteral("kirun");
    const QString translator = QStringLiteral("kirun-translator");
    bench::alternatingRatio(
        state, "model_over_parse",
        [&] {
            for (const QByteArray& packet : packets)
                benchmark::DoNotOptimize(QJsonDocument::fromJson(packet));
        },
        [&] {
            CallModel model(app, std::make_shared<IdleRoom>(), QStringLiteral("R1"), QStringLiteral("c1"),
                std::make_shared<GrantedMic>(), std::nullopt, false, nullptr, [&] { return now; });
            for (const QByteArray& packet : packets) {
                now = now.addMSecs(50);
                if (const auto event = CallMessage::receive(topic, translator, packet))
                    model.handle(*event);
            }
            benchmark::DoNotOptimize(model.feed().size());
        });
}
BENCHMARK(BM_TranscriptDeltas)->Unit(benchmark::kMillisecond);

} // namespace
