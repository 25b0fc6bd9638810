// Merging live pieces into turns, rounding of the call's length, saved line text.
#include "KirunKit/call/Transcript.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace kirun;
using Field = Transcript::Field;

namespace {

QDateTime at(double seconds)
{
    // Rounding to whole milliseconds keeps a fraction such as 2.2 at 2200 ms, where truncating
    // could give 2199 and blur the exact boundary case.
    return QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc())
        .addMSecs(qint64(std::llround(seconds * 1000)));
}

struct Step
{
    const char* speaker;
    const char* delta;
    Field field;
    double time;
};

// Feeds the steps in order through Transcript::merge into one list, so each piece meets the turns
// left by those before it. The speaker's upper-cased id serves as the name, and "m" is passed as
// my own identity.
QList<TranscriptTurn> play(std::initializer_list<Step> steps)
{
    QList<TranscriptTurn> turns;
    for (const Step& step : steps) {
        const QString speaker = QString::fromUtf8(step.speaker);
        Transcript::merge(
            turns, { speaker, speaker.toUpper(), QString::fromUtf8(step.delta) }, step.field, u"m"_s, at(step.time));
    }
    return turns;
}

TEST(TranscriptMerge, JoinsASpeakersPiecesWithinTheWindow)
{
    // A piece joins the same speaker's latest turn if it comes at most 2.2 s after that turn's
    // last piece. Pieces at 0, 2 and 4 s therefore make one turn: the third is 4 s after the first
    // but 2 s after the second. Another speaker's turn in between does not break the join.
    const struct
    {
        const char* name;
        QList<TranscriptTurn> turns;
        QStringList texts; // "speaker:original/text" per turn
    } rows[] = {
        { "leading spaces of a new turn go, appended pieces stay whole",
            play({ { "m", "  hello", Field::original, 0 }, { "m", " world", Field::original, 1 } }),
            { u"m:hello world/"_s } },
        { "2.3 s later: a new turn", play({ { "p", " a", Field::text, 0 }, { "p", " b", Field::text, 2.3 } }),
            { u"p:/a"_s, u"p:/b"_s } },
        { "exactly 2.2 s later: joins", play({ { "p", "a", Field::text, 0 }, { "p", " b", Field::text, 2.2 } }),
            { u"p:/a b"_s } },
        { "the window counts from the latest piece",
            play({ { "p", "a", Field::text, 0 }, { "p", " b", Field::text, 2 }, { "p", " c", Field::text, 4 } }),
            { u"p:/a b c"_s } },
        { "a clock that went back joins", play({ { "p", "a", Field::text, 5 }, { "p", " b", Field::text, 1 } }),
            { u"p:/a b"_s } },
        { "my piece after the partner's turn joins my earlier turn",
            play({ { "m", "I", Field::original, 0 }, { "p", "you", Field::original, 0.5 },
                { "m", " say", Field::original, 2 } }),
            { u"m:I say/"_s, u"p:you/"_s } },
        { "original then translation of one speaker: one turn with both",
            play({ { "p", " Hallo", Field::original, 0 }, { "p", " Hello", Field::text, 1.5 } }),
            { u"p:Hallo/ Hello"_s } },
        { "only U+0020 is stripped", play({ { "p", "\u00a0\tx", Field::text, 0 } }), { u"p:/\u00a0\tx"_s } },
    };
    for (const auto& row : rows) {
        QStringList texts;
        // Both fields are written even when empty, so a piece stored in the wrong one changes the
        // string: "p:/a" against "p:a/".
        for (const TranscriptTurn& turn : row.turns)
            texts.append(turn.speaker + u':' + turn.original + u'/' + turn.text);
        EXPECT_EQ(texts, row.texts) << row.name;
    }
}

TEST(TranscriptMerge, NewTurnsCarryTheirPiece)
{
    const QList<TranscriptTurn> turns
        = play({ { "m", "hi", Field::original, 0 }, { "p", "ho", Field::text, 1 }, { "p", "!", Field::text, 2.5 } });
    ASSERT_EQ(turns.size(), 2);
    EXPECT_TRUE(turns[0].isMe);
    EXPECT_FALSE(turns[1].isMe);
    EXPECT_EQ(turns[1].name, u"P"_s);
    // The "!" comes 1.5 s after "ho", joins its turn and moves `last` from 1 to 2.5 s.
    EXPECT_EQ(turns[1].last, at(2.5));
    EXPECT_NE(turns[0].id, turns[1].id);
}

TEST(TranscriptSummary, SecondsRoundHalvesAwayFromZero)
{
    // The halves tell the rounding rules apart: rounding to even would turn 0.5 into 0 and 2.5
    // into 2.
    const std::pair<double, qint64> rows[]
        = { { 0.4, 0 }, { 0.5, 1 }, { 1.49, 1 }, { 2.5, 3 }, { 59.5, 60 }, { 0, 0 } };
    for (const auto& [seconds, rounded] : rows)
        EXPECT_EQ(Transcript::roundedSeconds(at(0), at(seconds)), rounded) << seconds;
}

TEST(TranscriptSummary, SavedLinesTrimSpacesButKeepLineBreaks)
{
    EXPECT_EQ(Transcript::lineText(u" \t\u00a0\u2003word word\u3000 "_s), u"word word"_s);
    // The final space goes, but trimming stops at the line break before it; the leading break
    // likewise stays.
    EXPECT_EQ(Transcript::lineText(u"\nline\n "_s), u"\nline\n"_s);
    // A null and an empty QString compare equal, so this accepts either one.
    EXPECT_EQ(Transcript::lineText(u"   "_s), QString());
}

} // namespace
