/*
 * Builds and takes down the signed-in app that the real-call tests share, and gives them their
 * waits and readings. SetUp starts the room server and the service before the session that uses
 * the service's address, then the app model on that session. A test next calls makeCall and
 * usually untilLive, and from then on compares the model's feed with what the server reports.
 */
#include "RealCall.h"

#include "KIRUN/room/FfiLibrary.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {

namespace {

// The user and the local history in makeCall share this id, so both belong to one account.
const QUuid samID { u"7d1c2a3b-0000-4000-8000-000000000000"_s };

} // namespace

void RealCall::SetUp()
{
    // True for an unset variable and for an empty one.
    if (qEnvironmentVariableIsEmpty("KIRUN_PRIVATE_NETWORK"))
        GTEST_SKIP() << "a real call needs a private network namespace, which needs root "
                        "(tests/roomserver/in-private-network)";
    ASSERT_TRUE(TestSound::available()) << "no sound server: run the tests with scripts/test";
    // start() reports failure as text; an empty string means the server runs.
    const QString problem = server.start();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_TRUE(service.start());
    standin::RoomJoin::install(service);
    session = std::make_unique<AuthSession>(service.baseUrl(), tokens);
    run(tokens->save({ u"access-1"_s, u"refresh-1"_s, 3600 }));
    app = std::make_unique<AppModel>(*session);
    User sam;
    sam.id = samID;
    sam.name = u"Sam Rivera"_s;
    sam.uiLang = u"en"_s;
    sam.onboarded = true;
    sam.speakingLang = u"en"_s;
    sam.keepTranscripts = true;
    app->apply(sam);
}

void RealCall::TearDown()
{
    mediaRoom.reset();
}

std::unique_ptr<CallModel> RealCall::makeCall(const QString& room)
{
    mediaRoom = room::LiveKitRoom::create();
    return std::make_unique<CallModel>(*app, mediaRoom, room, u"install-1"_s, std::make_shared<ScriptedMic>(),
        std::nullopt, true, LocalHistory::forAccount(samID, folder.path()));
}

bool RealCall::reaches(const CallModel& model, CallModel::PhaseKind phase, std::chrono::milliseconds timeout)
{
    return waitUntil([&] { return model.phaseKind() == phase; }, timeout);
}

// The waits run one after another with their own limits, so a failing call can take up to 45 s (20
// + 10 + 15).
void RealCall::untilLive(CallModel& model)
{
    model.startNow();
    ASSERT_TRUE(reaches(model, CallModel::PhaseKind::Live, 20s))
        << "phase " << int(model.phaseKind()) << " " << model.phaseText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return model.translatorPresent(); }, 10s));
    EXPECT_EQ(model.partnerName(), u"Lea Martin"_s);
    EXPECT_EQ(model.partnerLang(), u"fr"_s);
    // The app subscribed to the translator's track for it, and to nothing else.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Before the app is in the room this array is empty, so polling simply goes on.
            const QJsonArray subscriptions = mine().value(u"subscriptions"_s).toArray();
            return subscriptions.size() == 1 && subscriptions[0][u"from"_s].toString() == u"kirun-translator";
        },
        15s))
        << QJsonDocument(mine()).toJson().toStdString();
}

// Sums over all tracks, 0 when there are none. It is a running total, so compare it with an
// earlier reading.
qint64 RealCall::myMicrophoneFrames(const QString& room) const
{
    qint64 frames = 0;
    for (const QJsonValue& track : mine(room).value(u"tracks"_s).toArray())
        frames += track[u"frames"_s].toInteger();
    return frames;
}

// Both texts are trimmed. A turn of mine without a translation yet still ends in the separator:
// "me: Hello / ".
QStringList RealCall::feedLines(const CallModel& model)
{
    QStringList lines;
    for (const TranscriptTurn& turn : model.feed())
        lines << (turn.isMe ? u"me: "_s : turn.name + u": "_s) + turn.original.trimmed() + u" / "_s
                + turn.text.trimmed();
    return lines;
}

} // namespace kirun::test
