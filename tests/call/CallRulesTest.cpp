// The call's pure rules: call messages, the turn rule, the caption tail,
// audio routing and participant metadata.
#include "KirunKit/call/AudioRouting.h"
#include "KirunKit/call/CallMessage.h"
#include "KirunKit/call/CallTurn.h"
#include "KirunKit/call/ParticipantMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// Renders an optional event for failure output, so a mismatch shows the described event, or "no
// event" where the parser returned nothing.
std::string text(const std::optional<CallEvent>& event)
{
    return event ? describe(*event).toStdString() : std::string("no event");
}

// Takes five plain strings in the order speaker, name, listener, kind, delta; the compiler cannot
// catch two that are swapped. They are decoded as UTF-8, so a delta such as "é ✓" compares equal
// to the text parsed from JSON.
call::Transcript transcript(
    const char* speaker, const char* name, const char* listener, const char* kind, const char* delta)
{
    return { QString::fromUtf8(speaker), QString::fromUtf8(name), QString::fromUtf8(listener), QString::fromUtf8(kind),
        QString::fromUtf8(delta) };
}

// The type must match exactly, case included, or there is no event. Once it is "transcript", a
// field that is missing or not a string reads as an empty string and unknown keys are ignored, so
// {"delta":5} still gives a transcript with an empty delta. Invalid UTF-8 inside a field, by
// contrast, rejects the whole message.
TEST(CallMessage, ParsesOnlyTheTwoMessagesOfTheService)
{
    const struct
    {
        QByteArray payload;
        std::optional<CallEvent> event;
    } rows[] = {
        { R"({"type":"transcript","speaker":"a","speaker_name":"A","listener":"b","kind":"original","delta":" hi"})",
            transcript("a", "A", "b", "original", " hi") },
        { R"({"type":"transcript"})", transcript("", "", "", "", "") },
        { R"({"type":"transcript","speaker":"a","delta":5})", transcript("a", "", "", "", "") },
        { R"({"type":"transcript","speaker":null,"kind":["x"],"listener":{},"speaker_name":true})",
            transcript("", "", "", "", "") },
        { R"({"type":"transcript","delta":"é ✓","extra":{"x":1}})", transcript("", "", "", "", "é ✓") },
        { R"({"type":"Transcript"})", std::nullopt },
        { R"({"type":5})", std::nullopt },
        { R"({"type":"x"})", std::nullopt },
        { R"({})", std::nullopt },
        { R"({"type":"call_ended","extra":1})", call::CallEnded {} },
        { "[]", std::nullopt },
        { R"("str")", std::nullopt },
        { "", std::nullopt },
        { "{", std::nullopt },
        { "{\"type\":\"transcript\",\"delta\":\"\xff\xfe\"}", std::nullopt },
        // UTF-16 is not the message format.
        { QByteArray::fromHex(
              "7b0022007400790070006500220022003a002200630061006c006c005f0065006e00640065006400220022007d00"),
            std::nullopt },
    };
    // The second parse sits in the streamed message and runs only when the comparison fails.
    for (const auto& row : rows)
        EXPECT_EQ(CallMessage::parse(row.payload), row.event)
            << row.payload.toStdString() << " gave " << text(CallMessage::parse(row.payload));
}

// The topic and the sender must both match exactly, and the sender may only be empty or the
// translator. An identity that merely shares the "kirun-" prefix is refused, as is one that
// differs in case.
TEST(CallMessage, OnlyTheServiceMaySendThem)
{
    // A valid payload shared by every row, so a refusal can only come from the topic or the
    // sender.
    const QByteArray ended = R"({"type":"call_ended"})";
    const struct
    {
        const char16_t* topic;
        const char16_t* sender;
        bool accepted;
    } rows[] = {
        { u"kirun", u"", true }, // the room server itself
        { u"kirun", u"kirun-translator", true },
        { u"kirun", u"bob", false }, // the partner
        { u"kirun", u"kirun-recorder", false },
        { u"kirun", u"Kirun-translator", false },
        { u"Kirun", u"", false },
        { u"chat", u"kirun-translator", false },
        { u"", u"", false },
    };
    for (const auto& row : rows) {
        const auto event = CallMessage::receive(QStringView(row.topic), QString::fromUtf16(row.sender), ended);
        EXPECT_EQ(event.has_value(), row.accepted)
            << QString::fromUtf16(row.topic).toStdString() << " from " << QString::fromUtf16(row.sender).toStdString();
    }
}

TEST(CallEvent, EqualOnlyWithTheSameCaseAndPayload)
{
    // A missing user and an empty user are different values; the two events below differ in
    // nothing else.
    const CallEvent guest = call::PartnerJoined { u"Lea"_s, u"fr"_s, std::nullopt, false };
    const CallEvent emptyUser = call::PartnerJoined { u"Lea"_s, u"fr"_s, u""_s, false };
    EXPECT_NE(guest, emptyUser);
    EXPECT_EQ(guest, (CallEvent(call::PartnerJoined { u"Lea"_s, u"fr"_s, std::nullopt, false })));
    // Neither case carries data here, so only the kind of event can tell them apart.
    EXPECT_NE(CallEvent(call::Reconnecting {}), CallEvent(call::Reconnected {}));
    EXPECT_NE(CallEvent(call::Translator { true }), CallEvent(call::Translator { false }));
}

// Puts test seconds on a fixed UTC time line, starting at 10:00. Rounding to whole milliseconds
// matters at the limits: 10 - 1.3 is not exact in binary, and truncating such a value could land
// one millisecond off and flip a row that tests an exact age.
QDateTime at(double seconds)
{
    return QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc())
        .addMSecs(qint64(std::llround(seconds * 1000)));
}

TEST(CallTurn, RawValuesRoundTrip)
{
    for (const CallTurnState state : allCallTurnStates)
        EXPECT_EQ(callTurnState(rawValue(state)), state);
    // The round trip would still pass if a spelling changed in both directions, so one raw value
    // is pinned literally.
    EXPECT_EQ(rawValue(CallTurnState::tr), u"tr"_s);
    EXPECT_EQ(callTurnState(u"Peer"), std::nullopt);
    EXPECT_EQ(callTurnState(u""), std::nullopt);
}

// Outside a call the result is mic or wait, by the own level alone; in a call that is not ready it
// is connecting, whatever the levels. After that, a translation at least as loud as the own voice
// gives tr, and recent partner words win over the own voice. With no activity, peer, me or tr is
// held briefly before the state falls to you.
TEST(CallTurn, RuleTable)
{
    // The smallest float above the threshold. Paired with the threshold itself it pins a strict
    // comparison: a level equal to the threshold still counts as silence.
    const float above = std::nextafter(CallTurnDecider::threshold, 1.0f);
    const float at03 = CallTurnDecider::threshold;
    using S = CallTurnState;
    struct Row
    {
        const char* name;
        S before;
        double lastActive; // seconds; < -1e6 means the distant past
        bool inCall;
        bool ready;
        // When the partner's last words arrived, on the same scale as lastActive; empty means
        // there were none.
        std::optional<double> peerText;
        float me, translation, peer;
        S expected;
        // Whether decide must move lastActive to now. Held states leave it alone, and so does mic,
        // although the own voice is above the threshold there.
        bool activeNow;
    };
    // Now is second 10. Words at 8.71 are 1.29 s old and give peer; at 8.7 they are 1.3 s old and
    // no longer count. Likewise activity at 9.21 still holds peer, while activity at 9.2 is 0.8 s
    // back and gives you. Words stamped 11 have a negative age and count as recent.
    const Row rows[] = {
        { "not in call, me at the threshold", S::wait, -1e9, false, true, {}, at03, 0.9f, 0.9f, S::wait, false },
        { "not in call, me just above", S::wait, -1e9, false, true, 0.0, above, 0, 0, S::mic, false },
        { "in call, not ready", S::peer, 9.5, true, false, 0.0, 0.9f, 0.9f, 0.9f, S::connecting, false },
        { "translation plays, equal levels", S::you, -1e9, true, true, {}, 0.5f, 0.5f, 0, S::tr, true },
        { "me louder than translation, recent words", S::you, -1e9, true, true, 9.5, 0.6f, 0.5f, 0, S::peer, true },
        { "me louder than translation, partner quiet", S::you, -1e9, true, true, {}, 0.6f, 0.5f, at03, S::me, true },
        { "words 1.29 s old", S::you, -1e9, true, true, 10 - 1.29, 0, 0, 0, S::peer, true },
        { "words 1.3 s old", S::wait, -1e9, true, true, 10 - 1.3, 0, 0, 0, S::you, false },
        { "words from the future", S::you, -1e9, true, true, 11.0, 0, 0, 0, S::peer, true },
        { "partner level", S::you, -1e9, true, true, {}, 0, 0, above, S::peer, true },
        { "silence 0.79 s after peer", S::peer, 10 - 0.79, true, true, {}, 0, 0, 0, S::peer, false },
        { "silence 0.8 s after peer", S::peer, 10 - 0.8, true, true, {}, 0, 0, 0, S::you, false },
        { "me is held", S::me, 9.5, true, true, {}, 0, 0, 0, S::me, false },
        { "tr is held", S::tr, 9.5, true, true, {}, 0, 0, 0, S::tr, false },
        { "no hold from connecting", S::connecting, 9.9, true, true, {}, 0, 0, 0, S::you, false },
        { "no hold from wait", S::wait, 9.9, true, true, {}, 0, 0, 0, S::you, false },
        { "no hold from mic", S::mic, 9.9, true, true, {}, 0, 0, 0, S::you, false },
    };
    const QDateTime now = at(10);
    for (const Row& row : rows) {
        // Each row gets a fresh decider, because decide changes its state and lastActive and would
        // otherwise leak into the next row.
        CallTurnDecider decider;
        decider.state = row.before;
        // Rows with -1e9 keep the decider's own initial lastActive.
        if (row.lastActive > -1e6)
            decider.lastActive = at(row.lastActive);
        // Copied before the call, since decide may overwrite the value that the last check
        // compares with.
        const QDateTime lastBefore = decider.lastActive;
        const std::optional<QDateTime> peerText = row.peerText ? std::optional(at(*row.peerText)) : std::nullopt;
        const S result = decider.decide(now, row.inCall, row.ready, peerText, row.me, row.translation, row.peer);
        EXPECT_EQ(result, row.expected) << row.name;
        EXPECT_EQ(decider.state, row.expected) << row.name;
        EXPECT_EQ(decider.lastActive, row.activeNow ? now : lastBefore) << row.name;
    }
}

TEST(CallTurn, HoldCountsFromTheLastActiveSampleOnly)
{
    CallTurnDecider decider;
    EXPECT_EQ(decider.decide(at(0), true, true, {}, 0, 0, 0), CallTurnState::you);
    EXPECT_EQ(decider.decide(at(1), true, true, {}, 0.5f, 0, 0), CallTurnState::me);
    for (const double t : { 1.2, 1.5, 1.79 })
        EXPECT_EQ(decider.decide(at(t), true, true, {}, 0, 0, 0), CallTurnState::me) << t;
    EXPECT_EQ(decider.decide(at(1.8), true, true, {}, 0, 0, 0), CallTurnState::you);
}

// The text is trimmed first and returned whole if it fits. Otherwise the last limit characters are
// kept, everything up to and including their first space is dropped, and "…" goes in front without
// counting towards the limit. "one two three four" at 9 leaves "hree four", hence "…four"; at 10
// the cut falls exactly before "three", yet that word is dropped too. With no space in the tail,
// as in "ghij", nothing more is removed.
TEST(CaptionTail, Table)
{
    const struct
    {
        QString text;
        int limit;
        QString expected;
    } rows[] = {
        { u"abcdefghij"_s, 10, u"abcdefghij"_s },
        { u"  \n abcdefghij \n"_s, 10, u"abcdefghij"_s },
        { u"one two three four"_s, 9, u"…four"_s },
        { u"one two three four"_s, 10, u"…four"_s },
        { u"abcdefghij"_s, 4, u"…ghij"_s },
        { u"\nabcdefghij\t"_s, 4, u"…ghij"_s },
        { u"abcd efgh"_s, 5, u"…efgh"_s }, // the tail starts with its space: only it goes
        { u"abc  efgh"_s, 6, u"… efgh"_s }, // two spaces: the second stays
        { u"ab\ncd ef"_s, 6, u"…cd ef"_s }, // a line break counts as a space
        { u"x"_s, 0, u"…"_s },
    };
    for (const auto& row : rows)
        EXPECT_EQ(captionTail(row.text, row.limit), row.expected) << row.text.toStdString() << " / " << row.limit;
}

TEST(CaptionTail, CountsCharactersAsNodeSegmentsThem)
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    // Without node there is nothing to compare with, so the test is skipped rather than failed.
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed";
    // Samples where one visible character spans several UTF-16 units: a flag takes four, an e with
    // a combining accent two. Counting units would cut inside them.
    const std::pair<QString, int> cases[] = {
        { u"Hallo 👋🏽 wie geht es 👨‍👩‍👧"_s, 7 },
        { u"e\u0301e\u0301e\u0301 cafe\u0301s x"_s, 6 },
        { u"🇩🇪🇫🇷 flags 🇯🇵"_s, 4 },
        { u"日本語 の テキスト です"_s, 5 },
        { u"one two three four"_s, 9 },
        { u"  spaced   out  "_s, 4 },
        { u"ab\u00a0cd ef"_s, 5 },
    };
    QJsonArray input;
    for (const auto& [text, limit] : cases)
        input.append(QJsonArray { text, limit });
    QProcess segmenter;
    segmenter.start(node, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/call/caption-tail.mjs") });
    ASSERT_TRUE(segmenter.waitForStarted());
    segmenter.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
    // Signals the end of input; a script that reads to the end would otherwise wait until the
    // timeout below.
    segmenter.closeWriteChannel();
    ASSERT_TRUE(segmenter.waitForFinished(20000));
    const QJsonArray expected = QJsonDocument::fromJson(segmenter.readAllStandardOutput()).array();
    // Output that is not valid JSON parses to an empty array, and the loop below would then pass
    // without checking anything.
    ASSERT_EQ(expected.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(captionTail(cases[i].first, cases[i].second), expected.at(i).toString()) << i;
}

// A translator track needs exactly three parts split by "|", starting with "tr" and ending with
// the listener's identity; the middle may be empty and the languages play no part. A human is
// heard only when both languages are known and equal, whatever the track is called. The recorder
// is not heard even with equal languages.
TEST(AudioRouting, WhoIsHeard)
{
    const std::optional<QString> none;
    const struct
    {
        const char16_t* track;
        const char16_t* identity;
        // The languages of the listener and of the track's publisher; none means unknown, and
        // unknown on either side keeps a human silent.
        std::optional<QString> mine, theirs;
        bool heard;
    } rows[] = {
        { u"tr|x|alice", u"kirun-translator", none, none, true },
        { u"tr|x|bob", u"kirun-translator", none, none, false },
        { u"tr|alice", u"kirun-translator", none, none, false },
        { u"tr|x|alice|y", u"kirun-translator", none, none, false },
        { u"tr||alice", u"kirun-translator", u"de"_s, u"de"_s, true },
        { u"TR|x|alice", u"kirun-translator", none, none, false },
        { u"tr|x|alice", u"bob", none, none, false }, // a human follows the human rule
        { u"tr|x|alice", u"bob", u"de"_s, u"de"_s, true }, { u"mic", u"kirun-recorder", u"de"_s, u"de"_s, false },
        { u"mic", u"bob", u"de"_s, u"fr"_s, false }, { u"mic", u"bob", u"de"_s, none, false },
        { u"mic", u"bob", none, u"de"_s, false }, { u"mic", u"", u"de"_s, u"de"_s, true }, // no identity: a human
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AudioRouting::shouldSubscribe(QString::fromUtf16(row.track), QString::fromUtf16(row.identity),
                      u"alice"_s, row.mine, row.theirs),
            row.heard)
            << QString::fromUtf16(row.track).toStdString() << " of " << QString::fromUtf16(row.identity).toStdString();
    }
}

// A value counts only if it is a non-empty string, and keep only if it is the JSON literal true,
// so "true" and 1 both read as false. Text that is not JSON, a JSON array and missing metadata all
// give the same absent result.
TEST(ParticipantMetadata, MalformedReadsAsAbsent)
{
    const std::optional<QString> none;
    const struct
    {
        std::optional<QString> metadata;
        std::optional<QString> lang, user;
        bool keep;
    } rows[] = {
        { u"{\"lang\":\"de\",\"keep\":true}"_s, u"de"_s, none, true },
        { u"{\"lang\":\"de\",\"user\":\"U1\",\"keep\":false}"_s, u"de"_s, u"U1"_s, false },
        { u"not json"_s, none, none, false },
        { u"{\"keep\":\"true\"}"_s, none, none, false },
        { u"{\"keep\":1}"_s, none, none, false },
        { u"{\"lang\":\"\",\"user\":5}"_s, none, none, false },
        { u"[\"lang\"]"_s, none, none, false },
        { u""_s, none, none, false },
        { none, none, none, false },
    };
    for (const auto& row : rows) {
        const std::string label = row.metadata ? row.metadata->toStdString() : "none";
        EXPECT_EQ(ParticipantMetadata::value(row.metadata, "lang"_L1), row.lang) << label;
        EXPECT_EQ(ParticipantMetadata::value(row.metadata, "user"_L1), row.user) << label;
        EXPECT_EQ(ParticipantMetadata::keep(row.metadata), row.keep) << label;
    }
}

} // namespace
