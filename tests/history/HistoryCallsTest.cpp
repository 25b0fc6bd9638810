// Saved calls and their transcript lines.
#include "HistoryFixture.h"
#include "KirunKit/history/TextFold.h"

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

using LocalHistoryCalls = HistoryFixture;

// Saves calls with their lines through LocalHistory, then reads, lists and deletes them, checking
// the result through the same store. The two builders give every call and line a fresh random id,
// so two rows share an id only when one object is saved twice. Times are minutes after nine on one
// fixed day, which makes the expected order plain. Calls come back without their lines, which are
// fetched separately by call id. The store's revision shows how many changes a deletion counts as.
SavedLine line(const QString& text, int minute, bool isMe = false)
{
    return SavedLine { QUuid::createUuid(), isMe, isMe ? u"Me"_s : u"Ana"_s, text, at(minute) };
}

// Lines go in through the constructor because the preview is worked out there; appending to the
// finished call leaves it as it was. A partnerID of nullopt makes the call a guest's, found by
// name instead of id.
SavedCall callWith(std::optional<QString> partnerID, const QString& name, int minute, QList<SavedLine> lines = {})
{
    return SavedCall(
        QUuid::createUuid(), u"room"_s, std::move(partnerID), name, u"pt"_s, at(minute), 75, std::move(lines));
}

TEST(SavedCallPreview, TakesTheFirst140CharactersOfTheFirstLine)
{
    const QString family = u"👨‍👩‍👧‍👦"_s; // one character of seven code points
    const QString accented = u"e\u0301"_s; // e + combining acute: one character
    struct Case
    {
        const char* name;
        QString firstLine;
        QString expected;
    };
    // The limit counts what a reader sees as characters, not code units. In the last case each
    // repeat is two characters, a flag and a waving hand, so 71 repeats are 142 and the cut at 140
    // leaves exactly 70.
    const Case cases[] = {
        { "200 letters", QString(200, u'a'), QString(140, u'a') },
        { "short", u"ten chars!"_s, u"ten chars!"_s },
        { "untrimmed", u"  spaced  "_s, u"  spaced  "_s },
        { "emoji sequences count once", family.repeated(150), family.repeated(140) },
        { "combining marks count once", accented.repeated(141), accented.repeated(140) },
        { "flags and skin tones", u"🇩🇪👋🏽"_s.repeated(71), u"🇩🇪👋🏽"_s.repeated(70) },
    };
    for (const Case& c : cases) {
        const SavedCall call = callWith(u"p"_s, u"Ana"_s, 1, { line(c.firstLine, 1), line(u"second"_s, 2) });
        EXPECT_EQ(call.preview, c.expected) << c.name;
        // Counting again on the result catches a cut that falls inside a sequence; a text under
        // the limit, such as the ten characters of "short", keeps its own count.
        EXPECT_EQ(graphemeCount(call.preview), std::min<qsizetype>(140, graphemeCount(c.firstLine))) << c.name;
    }
    SavedCall none = callWith(u"p"_s, u"Ana"_s, 1);
    EXPECT_TRUE(none.preview.isEmpty());
    none.lines.append(line(u"later"_s, 1));
    EXPECT_TRUE(none.preview.isEmpty()) << "computed once, when made";
}

TEST_F(LocalHistoryCalls, RoundTripKeepsEverythingButLines)
{
    LocalHistory* history = store();
    const SavedCall saved = callWith(u"p"_s, u"Ana"_s, 1, { line(u"first"_s, 1), line(u"second"_s, 2, true) });
    ASSERT_TRUE(history->saveCall(saved));

    const auto back = history->call(saved.id);
    ASSERT_TRUE(back.has_value());
    // call() leaves the lines out, so they are dropped from the expected copy and compared through
    // lines() instead.
    SavedCall expected = saved;
    expected.lines.clear();
    EXPECT_EQ(*back, expected);
    EXPECT_EQ(history->lines(saved.id), saved.lines) << "oldest first";

    // Present but empty texts come back absent, and such a call is a guest's.
    SavedCall blank = callWith(u""_s, u"Guest"_s, 3);
    blank.partnerLang = u""_s;
    ASSERT_TRUE(history->saveCall(blank));
    const auto blankBack = history->call(blank.id);
    ASSERT_TRUE(blankBack.has_value());
    EXPECT_EQ(blankBack->partnerID, std::nullopt);
    EXPECT_EQ(blankBack->partnerLang, std::nullopt);
    EXPECT_EQ(history->calls(std::nullopt, u"Guest"_s).size(), 1);

    // An unknown id gives no call, but lines() answers it with the same empty list as a known call
    // without lines, so callers can't tell the two apart by lines() alone.
    EXPECT_FALSE(history->call(QUuid::createUuid()).has_value());
    EXPECT_TRUE(history->lines(QUuid::createUuid()).isEmpty());
    EXPECT_TRUE(history->lines(blank.id).isEmpty());
}

TEST_F(LocalHistoryCalls, ListsCallsByPartnerOrGuestName)
{
    LocalHistory* history = store();
    // Both calls share a partner id but not a name, and the one at minute 5 has to be listed
    // before the one at minute 1.
    const SavedCall older = callWith(u"p"_s, u"Ana"_s, 1);
    const SavedCall newer = callWith(u"p"_s, u"Someone else"_s, 5);
    const SavedCall guest = callWith(std::nullopt, u"Ana"_s, 3);
    // Differs from the guest above only in the case of its first letter, so a match that ignored
    // case would return both.
    const SavedCall otherGuest = callWith(std::nullopt, u"ana"_s, 4);
    for (const SavedCall& call : { older, newer, guest, otherGuest })
        ASSERT_TRUE(history->saveCall(call));

    struct Case
    {
        const char* name;
        std::optional<QString> personID;
        QString name_;
        QList<QUuid> expected;
    };
    const Case cases[] = {
        { "partner id, newest first, name ignored", u"p"_s, u"whatever"_s, { newer.id, older.id } },
        { "guest by exact name", std::nullopt, u"Ana"_s, { guest.id } },
        { "empty id is a guest too", u""_s, u"ana"_s, { otherGuest.id } },
        { "case counts", std::nullopt, u"ANA"_s, {} },
        { "unknown partner", u"x"_s, u"Ana"_s, {} },
    };
    for (const Case& c : cases) {
        QList<QUuid> listed;
        for (const SavedCall& call : history->calls(c.personID, c.name_)) {
            EXPECT_TRUE(call.lines.isEmpty()) << c.name;
            listed.append(call.id);
        }
        EXPECT_EQ(listed, c.expected) << c.name;
    }
}

TEST_F(LocalHistoryCalls, TheSameCallSavedTwiceIsKeptTwiceAndDeletedTogether)
{
    LocalHistory* history = store();
    const SavedCall call = callWith(u"p"_s, u"Ana"_s, 1, { line(u"one"_s, 1), line(u"two"_s, 2) });
    const SavedCall keep = callWith(u"p"_s, u"Ana"_s, 2, { line(u"kept"_s, 1) });
    ASSERT_TRUE(history->saveCall(call));
    // Saving doesn't replace a call with the same id: the second save adds another row and another
    // pair of lines, hence three calls in the list and four lines under this id.
    ASSERT_TRUE(history->saveCall(call));
    ASSERT_TRUE(history->saveCall(keep));
    EXPECT_EQ(history->calls(u"p"_s, {}).size(), 3);
    EXPECT_EQ(history->lines(call.id).size(), 4);

    // Read after the saves, so the difference measures the deletion alone; removing both copies
    // counts as one change.
    const int revision = history->revision();
    ASSERT_TRUE(history->deleteCall(call.id));
    EXPECT_EQ(history->revision(), revision + 1);
    EXPECT_FALSE(history->call(call.id).has_value());
    EXPECT_TRUE(history->lines(call.id).isEmpty());
    EXPECT_EQ(history->lines(keep.id).size(), 1) << "other calls keep their lines";
}

TEST_F(LocalHistoryCalls, DeletingSweepsLinesWithoutACall)
{
    LocalHistory* history = store();
    ASSERT_TRUE(history->saveCall(callWith(u"p"_s, u"Ana"_s, 1, { line(u"kept"_s, 1) })));
    // A line whose call is NULL belongs to no call, so deleting by call id would never reach it.
    // It is written with plain SQL because saveCall stores lines together with their call.
    ASSERT_TRUE(execSql(history, "INSERT INTO lines (line_id, call, text) VALUES ('orphan', NULL, 'x')"));

    const int revision = history->revision();
    ASSERT_TRUE(history->deleteCall(QUuid::createUuid())) << "an unknown id still sweeps";
    EXPECT_EQ(history->revision(), revision + 1);
    // Of the two lines only "kept" may remain: the sweep removes the orphan and spares lines that
    // still have a call.
    EXPECT_EQ(rowsOf(history, "SELECT count(*) FROM lines"), QStringList { u"1"_s });
}

} // namespace
} // namespace kirun::test
