// Whole translated calls through the loopback room server: what a person
// hears and sees, how the call ends, and what the app does when the room or
// its server misbehaves.
#include "RealCall.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {

namespace {

using Phase = CallModel::PhaseKind;

TEST_F(RealCall, ATranslatedCallCarriesBothVoicesAndTheLiveText)
{
    const auto model = makeCall();
    untilLive(*model);
    TestSound::Speakers speakers;

    // The partner speaks first; the translator speaks its English to me
    // alone, and the live text gives her French and my English.
    ASSERT_TRUE(waitUntil([&] { return !model->feed().isEmpty() && !model->feed().first().text.isEmpty(); }, 20s))
        << feedLines(*model).join(u'\n').toStdString();
    ASSERT_TRUE(waitUntil([&] { return speakers.loudest() > 0.02; }, 10s))
        << "the translation was not heard; loudest " << speakers.loudest();
    ASSERT_TRUE(waitUntil([&] { return feedLines(*model).value(0).endsWith(u"Hello, nice to meet you."_s); }, 10s))
        << feedLines(*model).join(u'\n').toStdString();
    EXPECT_EQ(
        feedLines(*model).value(0), u"Lea Martin: Bonjour, ravie de vous rencontrer. / Hello, nice to meet you."_s);

    // I speak once the translation has been said, as a person answers (a
    // voice over the far end is what echo cancelling takes out): the server
    // receives my voice, and the live text gives my words and the French Lea
    // heard, in a turn of mine after hers.
    spin(1500ms);
    const qint64 before = myMicrophoneFrames();
    const QString wav = TestSound::speech(sounds, u"Good morning, it is sunny here today."_s);
    ASSERT_FALSE(wav.isEmpty()) << "no speech from espeak-ng and sox";
    const auto player = TestSound::playIntoMicrophone(wav);
    const QString mineLine = u"me: Hello, nice to meet you. / Bonjour, ravie de vous rencontrer."_s;
    ASSERT_TRUE(waitUntil([&] { return feedLines(*model).contains(mineLine); }, 25s))
        << feedLines(*model).join(u'\n').toStdString();
    EXPECT_GT(myMicrophoneFrames(), before + 100) << "the server got no audio from the microphone";
    EXPECT_GT(mine().value(u"tracks"_s).toArray().at(0)[u"loudest"_s].toDouble(), 0.02);
    EXPECT_GT(feedLines(*model).indexOf(mineLine), 0); // after Lea's

    // Lea answers; her answer's translation is heard as the first one was.
    const qsizetype heardBefore = qsizetype(speakers.heard().size());
    const QString answer = u"Lea Martin: Quel temps fait-il chez vous ? / How is the weather where you are?"_s;
    ASSERT_TRUE(waitUntil([&] { return feedLines(*model).contains(answer); }, 25s))
        << feedLines(*model).join(u'\n').toStdString();
    spin(1500ms);
    EXPECT_GT(speakers.loudestSince(heardBefore), 0.02) << "the second translation was not heard";
    std::printf("heard %lld ms of voice in all, %lld ms of the answer\n", qlonglong(speakers.loudMsSince(0, 0.01)),
        qlonglong(speakers.loudMsSince(heardBefore, 0.01)));

    // Leaving ends the call with its text, and lets go of the room and the microphone.
    run(model->leave());
    ASSERT_EQ(model->phaseKind(), Phase::Ended);
    EXPECT_GE(model->summary().turns.size(), 2);
    EXPECT_TRUE(waitUntil([&] { return mine().isEmpty(); }, 5s)) << "the server still has the app in the room";
    EXPECT_TRUE(waitUntil([] { return TestSound::captureStreams() == 0; }, 5s))
        << "the microphone is still open:\n"
        << TestSound::streamOwners().toStdString();
}

// The service ends the call: the summary shows, and the room and the
// microphone are let go at once rather than when the summary is closed,
// also while the room itself stays open a while longer.
TEST_F(RealCall, TheServiceEndingTheCallReleasesTheRoomAndTheMicrophone)
{
    const struct
    {
        const char* name;
        std::function<bool(RoomServer&)> end;
    } rows[] = {
        { "the room is ended", [](RoomServer& server) { return server.end(u"standin-room"_s); } },
        { "the message alone, the room still open",
            [](RoomServer& server) {
                return server.sendData(
                    u"standin-room"_s, u"kirun-translator"_s, u"kirun"_s, R"({"type":"call_ended"})");
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto model = makeCall();
        untilLive(*model);
        ASSERT_TRUE(waitUntil([] { return TestSound::captureStreams() == 1; }, 5s));
        ASSERT_TRUE(row.end(server));
        ASSERT_TRUE(reaches(*model, Phase::Ended, 10s));
        EXPECT_EQ(model->summary().reason, CallSummary::EndReason::hostEnded);
        EXPECT_TRUE(waitUntil([] { return TestSound::captureStreams() == 0; }, 5s))
            << "the microphone is still open:\n"
            << TestSound::streamOwners().toStdString();
        EXPECT_TRUE(waitUntil([] { return TestSound::playbackStreams() == 0; }, 5s))
            << "the speaker is still open:\n"
            << TestSound::streamOwners().toStdString();
        EXPECT_TRUE(waitUntil([&] { return mine().isEmpty(); }, 5s)) << "the app is still in the room";
        EXPECT_EQ(model->phaseKind(), Phase::Ended);
        run(model->leave());
        waitUntil([&] { return server.room(u"standin-room"_s).value(u"participants"_s).toArray().isEmpty(); }, 5s);
    }
}

// The join answers with this token for Sam, in place of the stand-in's own.
void answerJoinWith(standin::StandIn& service, const QString& room, const QString& token, const QUrl& url)
{
    const QJsonObject answer { { u"url"_s, url.toString() }, { u"token"_s, token }, { u"identity"_s, me },
        { u"role"_s, u"host"_s } };
    service.answer("POST", "/rooms/" + room.toUtf8() + "/join",
        standin::Answer::json(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
}

standin::RoomJoin::Grant samIn(const QString& room)
{
    standin::RoomJoin::Grant grant;
    grant.room = room;
    grant.identity = me;
    grant.name = u"Sam Rivera"_s;
    grant.metadata = { { u"lang"_s, u"en"_s }, { u"keep"_s, true } };
    return grant;
}

// A token the server refuses, and a server that is not there: each call
// fails with its own plain reason, and nothing stays open.
TEST_F(RealCall, RefusedAndUnreachableJoinsSayWhy)
{
    const QString refused = u"The call's media server refused this call."_s;
    const QString unreachable = u"Could not connect to the call's media server."_s;
    standin::RoomJoin::Grant expired = samIn(u"r-expired"_s);
    expired.validSeconds = -120;
    standin::RoomJoin::Grant noGrant = samIn(u"r-nogrant"_s);
    noGrant.roomJoin = false;
    QString forged = standin::RoomJoin::token(samIn(u"r-forged"_s));
    forged[forged.size() - 3] = forged[forged.size() - 3] == u'A' ? u'B' : u'A';
    const struct
    {
        const char* name;
        QString room;
        QString token;
        QUrl url;
        QString why;
    } rows[] = {
        { "expired token", u"r-expired"_s, standin::RoomJoin::token(expired), server.url(), refused },
        { "token without the room grant", u"r-nogrant"_s, standin::RoomJoin::token(noGrant), server.url(), refused },
        { "forged token", u"r-forged"_s, forged, server.url(), refused },
        { "nothing listens", u"r-closed"_s, standin::RoomJoin::token(samIn(u"r-closed"_s)), QUrl(u"ws://127.0.0.1:9"_s),
            unreachable },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        answerJoinWith(service, row.room, row.token, row.url);
        const auto model = makeCall(row.room);
        model->startNow();
        ASSERT_TRUE(reaches(*model, Phase::Failed, 20s)) << int(model->phaseKind());
        EXPECT_EQ(model->phaseText(), row.why);
        EXPECT_TRUE(server.participant(row.room, me).isEmpty());
        EXPECT_EQ(TestSound::captureStreams(), 0);
        run(model->leave());
        EXPECT_EQ(model->phaseKind(), Phase::Closed);
    }
}

// The server dies in the middle of the call: the call says it reconnects,
// and once a server is back on its address the call goes on; had none come
// back, it would have ended with its summary.
TEST_F(RealCall, AServerKilledMidCallReconnectsOrEnds)
{
    const auto model = makeCall();
    untilLive(*model);
    const quint16 port = server.port();
    server.kill();
    ASSERT_TRUE(reaches(*model, Phase::Reconnecting, 30s)) << int(model->phaseKind());
    const QString problem = server.start(port);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_TRUE(waitUntil([&] { return model->phaseKind() == Phase::Live || model->phaseKind() == Phase::Ended; }, 60s))
        << int(model->phaseKind());
    std::printf("after the server came back, the call %s\n", model->phaseKind() == Phase::Live ? "went on" : "ended");
    if (model->phaseKind() == Phase::Live) {
        // A resumed call: in the new server's room again, hearing the translator.
        EXPECT_TRUE(waitUntil([&] { return !mine().isEmpty(); }, 10s));
        EXPECT_TRUE(waitUntil([&] { return mine().value(u"subscriptions"_s).toArray().size() == 1; }, 15s))
            << QJsonDocument(mine()).toJson().toStdString();
        run(model->leave());
    }
    EXPECT_EQ(model->phaseKind(), Phase::Ended);
    EXPECT_TRUE(waitUntil([] { return TestSound::captureStreams() == 0; }, 5s));
}

// Call messages that are not what the service sends change nothing and
// break nothing; the next good one is taken as ever.
TEST_F(RealCall, MalformedRoomMessagesChangeNothing)
{
    const auto model = makeCall();
    untilLive(*model);
    const QString room = u"standin-room"_s;
    ASSERT_TRUE(waitUntil([&] { return !model->feed().isEmpty(); }, 20s));
    spin(3s); // the partner's first line has all come
    const QStringList before = feedLines(*model);
    const QByteArray big(60000, 'x');
    const struct
    {
        const char* name;
        QString from;
        QString topic;
        QByteArray payload;
    } rows[] = {
        { "not JSON", u"kirun-translator"_s, u"kirun"_s, "{\"type\":\"transcript\"" },
        { "not UTF-8", u"kirun-translator"_s, u"kirun"_s, "\xff\xfe{\"type\":\"call_ended\"}" },
        { "an array", u"kirun-translator"_s, u"kirun"_s, "[{\"type\":\"call_ended\"}]" },
        { "a number type", u"kirun-translator"_s, u"kirun"_s, "{\"type\":7}" },
        { "an unknown type", u"kirun-translator"_s, u"kirun"_s, "{\"type\":\"CALL_ENDED\"}" },
        { "empty", u"kirun-translator"_s, u"kirun"_s, "" },
        { "a huge delta with no speaker", u"kirun-translator"_s, u"kirun"_s,
            "{\"type\":\"transcript\",\"kind\":\"other\",\"delta\":\"" + big + "\"}" },
        { "from the partner", u"lea-martin"_s, u"kirun"_s, "{\"type\":\"call_ended\"}" },
        { "another topic", u"kirun-translator"_s, u"chat"_s, "{\"type\":\"call_ended\"}" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(server.sendData(room, row.from, row.topic, row.payload));
    }
    spin(1500ms);
    EXPECT_EQ(model->phaseKind(), Phase::Live);
    EXPECT_EQ(feedLines(*model).mid(0, before.size()), before);
    // The next good message still counts.
    ASSERT_TRUE(server.sendData(room, u"kirun-translator"_s, u"kirun"_s, R"({"type":"call_ended"})"));
    EXPECT_TRUE(reaches(*model, Phase::Ended, 10s));
}

// The app's first subscription to its translation is refused (the client
// core gives up on it); the app asks again and hears the translation.
TEST_F(RealCall, ARefusedSubscriptionIsAskedForAgain)
{
    standin::RoomJoin::Grant grant = samIn(u"r-refused"_s);
    grant.extra = { { u"kirun"_s,
        QJsonObject { { u"refuse_subscriptions"_s, 1 },
            { u"partner"_s,
                QJsonObject { { u"identity"_s, partnerIdentity }, { u"name"_s, u"Lea Martin"_s },
                    { u"lang"_s, u"fr"_s }, { u"delay_ms"_s, 0 }, { u"first_ms"_s, 9000 } } } } } };
    answerJoinWith(service, u"r-refused"_s, standin::RoomJoin::token(grant), server.url());
    const auto model = makeCall(u"r-refused"_s);
    model->startNow();
    ASSERT_TRUE(reaches(*model, Phase::Live, 20s));
    ASSERT_TRUE(waitUntil(
        [&] {
            const QJsonArray subscriptions = mine(u"r-refused"_s).value(u"subscriptions"_s).toArray();
            return subscriptions.size() == 1 && subscriptions[0][u"from"_s].toString() == u"kirun-translator";
        },
        20s))
        << "the refused subscription was not asked again: "
        << QJsonDocument(mine(u"r-refused"_s)).toJson().toStdString();
    TestSound::Speakers speakers;
    EXPECT_TRUE(waitUntil([&] { return speakers.loudest() > 0.02; }, 20s)) << "no translation heard";
}

} // namespace

} // namespace kirun::test
