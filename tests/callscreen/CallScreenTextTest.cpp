// The live call screen's words: status note, subtitle, keep note, stage
// looks, initials, link gone texts and durations.
#include "KirunKit/callscreen/CallScreenText.h"

#include "KirunKit/callscreen/StageLook.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::callscreen;
using Kind = CallModel::PhaseKind;

namespace {

// Every expected string here is English, while the interface language lives in one shared
// InterfaceLocale instance. Setting it before each test keeps the tests independent of their
// order, which matters because the last one switches to German.
class CallScreenText : public ::testing::Test
{
protected:
    void SetUp() override { InterfaceLocale::instance().setLocaleID(u"en"_s); }
};

TEST_F(CallScreenText, StatusNoteFollowsThePhase)
{
    // Rows show which inputs decide the note. In a live call `same` is tested before `ready`: with
    // both true the answer is the same-language note, not "Translation is on". The two Waiting
    // rows differ in both flags and still give one text. Trailing StatusNote members left out of a
    // row take their defaults, so `{}` is the empty note expected for the ended, gone,
    // wrong-password and closed phases.
    const struct
    {
        Kind phase;
        bool same, ready, micDenied;
        StatusNote note;
    } rows[] = {
        { Kind::Connecting, false, false, false, { u"Connecting\u2026"_s } },
        { Kind::Waiting, false, false, false, { u"You are in the call"_s } },
        { Kind::Waiting, true, true, false, { u"You are in the call"_s } },
        { Kind::Live, true, true, false, { u"Same language, no translation"_s, true } },
        { Kind::Live, false, false, false, { u"Turning translation on"_s } },
        { Kind::Live, false, true, false, { u"Translation is on"_s, true } },
        { Kind::Reconnecting, false, true, false, { u"Reconnecting\u2026"_s } },
        { Kind::Failed, false, false, true, { u"Microphone access is off"_s, false, true } },
        { Kind::Failed, false, false, false, { u"Could not connect. Try again."_s, false, true } },
        { Kind::Ended, false, true, false, {} },
        { Kind::Gone, false, false, false, {} },
        { Kind::WrongPassword, false, false, false, {} },
        { Kind::Closed, false, false, false, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.phase));
        EXPECT_EQ(statusNote(row.phase, row.same, row.ready, row.micDenied), row.note);
    }
    // The ellipsis is the one character U+2026.
    EXPECT_TRUE(statusNote(Kind::Connecting, false, false, false).text.endsWith(QChar(0x2026)));
}

TEST_F(CallScreenText, SubtitleNamesTheLanguageAndCountsFromLive)
{
    // Each row's present moment is this start plus `msAfter`, so the clock values don't depend on
    // when or in which time zone the test runs.
    const QDateTime live(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());
    const struct
    {
        std::optional<QString> lang;
        std::optional<QDateTime> since;
        qint64 msAfter;
        // The language part is written in that language itself, and an unknown code falls back to
        // the waiting sentence. Codes match by exact case, so "DE" counts as unknown. Without a
        // start no clock is shown. With one, fractions of a second are dropped: 61,999 ms is 61
        // whole seconds, hence 01:01. A moment before the start, such as -3000 ms, shows 00:00
        // rather than a negative time.
        QString subtitle;
    } rows[] = {
        { std::nullopt, std::nullopt, 0, u"The call starts by itself"_s },
        { u"xx"_s, std::nullopt, 0, u"The call starts by itself"_s },
        { u"de"_s, std::nullopt, 0, u"Deutsch"_s },
        { u"xx"_s, live, 5000, u"The call starts by itself · 00:05"_s },
        { u"fr"_s, live, -3000, u"Français · 00:00"_s },
        { u"fr"_s, live, 999, u"Français · 00:00"_s },
        { u"ru"_s, live, 61'999, u"Русский · 01:01"_s },
        { u"ja"_s, live, qint64 { 100 } * 60'000, u"日本語 · 100:00"_s },
        { u"DE"_s, live, 0, u"The call starts by itself · 00:00"_s },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.subtitle.toStdString());
        EXPECT_EQ(subtitle(row.lang, row.since, live.addMSecs(row.msAfter)), row.subtitle);
    }
}

TEST_F(CallScreenText, DurationsAreMinutesAndSeconds)
{
    // Minutes don't roll over into hours: 3725 s is 62 × 60 + 5, giving 62:05, and 6000 s gives
    // three minute digits. Negative input is held at zero.
    const std::pair<qint64, const char*> rows[] = { { -5, "00:00" }, { 0, "00:00" }, { 1, "00:01" }, { 59, "00:59" },
        { 600, "10:00" }, { 3725, "62:05" }, { 6000, "100:00" } };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(durationText(seconds), QLatin1String(text)) << seconds;
}

TEST_F(CallScreenText, KeepNoteOnlyForAMemberWhoKeepsTexts)
{
    User keeping;
    keeping.keepTranscripts = true;
    User notKeeping;
    notKeeping.keepTranscripts = false;
    // Which of the two notes appears depends on `keeps` alone, once the other conditions allow a
    // note at all.
    const KeepNote agreed { u"Both of you allowed keeping the text of this call"_s, u"doc.text"_s };
    const KeepNote refused { u"The text is not kept: the other person did not allow it"_s,
        u"doc.text.magnifyingglass"_s };
    // A note needs a partner, a user who isn't a guest, and that user's own `keepTranscripts`. The
    // last four rows each break one of these and expect nothing, even where `keeps` is true. A
    // missing user counts as not keeping.
    const struct
    {
        bool partner, guest;
        std::optional<User> user;
        bool keeps;
        std::optional<KeepNote> note;
    } rows[] = {
        { true, false, keeping, true, agreed },
        { true, false, keeping, false, refused },
        { false, false, keeping, true, std::nullopt },
        { true, true, keeping, true, std::nullopt },
        { true, false, notKeeping, false, std::nullopt },
        { true, false, std::nullopt, true, std::nullopt },
    };
    for (const auto& row : rows)
        EXPECT_EQ(keepNote(row.partner, row.guest, row.user, row.keeps), row.note);
    EXPECT_EQ(hearText(true), u"You hear each other directly"_s);
    EXPECT_EQ(hearText(false), u"You hear only the translation"_s);
}

TEST_F(CallScreenText, StageLookPerTurn)
{
    using S = CallTurnState;
    // Three words in lower case show that the peer status uses just the first word and leaves its
    // case alone: "anna is speaking".
    const QString name = u"anna maria lee"_s;
    const struct
    {
        S state;
        bool direct;
        StageLook look;
    } rows[] = {
        { S::wait, false, { u"cloud"_s, 0, 0.4, u"Say something to check the microphone"_s, u"slate"_s, u"slate"_s } },
        { S::mic, false, { u"navy"_s, 2.2, 0.4, u"The microphone works"_s, u"slate"_s, u"slate"_s } },
        { S::connecting, false, { u"cloud"_s, 0, 1, u"Turning translation on"_s, u"slate"_s, u"slate"_s } },
        { S::peer, false, { u"accent"_s, 1.6, 1, u"anna is speaking — please wait"_s, u"accentDeep"_s, u"slate"_s } },
        { S::tr, false, { u"accent"_s, 1.6, 1, u"Translation playing"_s, u"accentDeep"_s, u"navy"_s } },
        { S::you, false, { u"green"_s, 0, 1, u"Your turn"_s, u"greenDeep"_s, u"slate"_s } },
        { S::me, false, { u"navy"_s, 2.2, 1, u"Translating you"_s, u"navy"_s, u"navy"_s } },
        { S::me, true, { u"navy"_s, 2.2, 1, u"You are speaking"_s, u"navy"_s, u"navy"_s } },
    };
    // The trace prints the state's raw value, so a failure inside the loop names the turn it
    // belongs to.
    for (const auto& row : rows) {
        SCOPED_TRACE(rawValue(row.state).toStdString());
        EXPECT_EQ(stageLook(row.state, row.direct, name), row.look);
        // Only `me` changes with a direct call.
        if (row.state != S::me) {
            // Repeating the call with the flag flipped must give the same look. `me` is left out
            // because its two rows already cover both values with different status texts.
            EXPECT_EQ(stageLook(row.state, !row.direct, name), row.look);
        }
    }
    // Without a name the first word is empty and the rest of the sentence stays as it is, so the
    // status begins with a space.
    EXPECT_EQ(stageLook(S::peer, false, std::nullopt).status, u" is speaking — please wait"_s);
}

TEST_F(CallScreenText, InitialsAndFirstWord)
{
    // Initials come from at most the first two words, in upper case: "anna maria lee" gives "AM".
    // The two functions split differently: a tab separates words for `initials`, so "jean\tluc"
    // gives "JL", but `firstWord` keeps it inside the word. A letter followed by the combining
    // accent U+0301 counts as one character, so the accent must stay with its initial.
    const struct
    {
        std::optional<QString> name;
        const char* initials;
        const char* first;
    } rows[] = {
        { u"anna maria lee"_s, "AM", "anna" },
        { u"Lea"_s, "L", "Lea" },
        { u"   "_s, "", "" },
        { std::nullopt, "", "" },
        { u""_s, "", "" },
        { u"  jean\tluc"_s, "JL", "jean\tluc" },
        { u"émile zola"_s, "ÉZ", "émile" },
        { u"e\u0301mile zola"_s, "E\u0301Z", "e\u0301mile" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.value_or(u"(none)"_s).toStdString());
        // The table's plain literals are decoded as UTF-8, so the accented rows need a compiler
        // that stores such literals in UTF-8.
        EXPECT_EQ(initials(row.name), QString::fromUtf8(row.initials));
        EXPECT_EQ(firstWord(row.name), QString::fromUtf8(row.first));
    }
}

TEST_F(CallScreenText, LinkGoneWordsAreExact)
{
    // Status matching is exact. A different case, a leading space or an empty string all end at
    // the same "no such link" text as "not_found", so an unfamiliar status still gives the person
    // a message.
    const struct
    {
        const char* status;
        const char* title;
    } rows[] = {
        { "ended", "The conversation has ended" },
        { "expired", "The link has expired" },
        { "full", "Two people are already talking" },
        { "cancelled", "The call was cancelled" },
        { "scheduled", "The call hasn't started yet" },
        { "not_found", "There is no such link" },
        { "", "There is no such link" },
        { "Ended", "There is no such link" },
        { "FULL", "There is no such link" },
        { " ended", "There is no such link" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(linkGoneTexts(QString::fromUtf8(row.status)).title, QString::fromUtf8(row.title)) << row.status;
    // The detail line is checked for one known status and for the fallback that an unknown one
    // such as "x" reaches.
    EXPECT_EQ(
        linkGoneTexts(u"scheduled"_s).detail, u"Come back at the start time. Entry opens 10 minutes before it."_s);
    EXPECT_EQ(linkGoneTexts(u"x"_s).detail, u"Check that the link was copied in full, or ask for a new one."_s);
}

TEST_F(CallScreenText, TextsFollowTheInterfaceLanguage)
{
    // The language is changed after SetUp, and the texts must follow at the next call. The checks
    // ask just that the English wording is gone, so the German wording can be edited without
    // touching this test.
    InterfaceLocale::instance().setLocaleID(u"de"_s);
    EXPECT_NE(statusNote(Kind::Waiting, false, false, false).text, u"You are in the call"_s);
    EXPECT_NE(stageLook(CallTurnState::you, false, std::nullopt).status, u"Your turn"_s);
    EXPECT_NE(linkGoneTexts(u"full"_s).title, u"Two people are already talking"_s);
}

} // namespace
