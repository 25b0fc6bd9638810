// Notes of conversations in the local history.
#include "HistoryFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

using LocalHistoryNotes = HistoryFixture;

// Puts notes into a LocalHistory store, changes them and reads them back by conversation key,
// mostly comparing ids, since these show both which notes remain and their order. The revision is
// read just before an operation and again after it, which tells a change that was saved from a
// call that succeeded without doing anything. Table tests start each case from a known state,
// either in a new folder or by emptying both conversations. The last test uses plain SQL to build
// a state that insertNote refuses to create.
QStringList ids(const QList<LocalNote>& notes)
{
    QStringList list;
    for (const LocalNote& n : notes)
        list.append(n.id);
    return list;
}

TEST_F(LocalHistoryNotes, ConvertsEveryFieldAndReadsAbsentTextsAsNone)
{
    LocalHistory* history = store();
    LocalNote full;
    full.id = u"full"_s;
    full.mine = true;
    full.kind = u"voice"_s;
    full.text = u"Grüße 👋🏽"_s;
    full.other = u"Greetings"_s;
    full.roomUrl = u"https://kirun.app/c/abc"_s;
    // The 678 milliseconds are there to show that times survive storage with more than whole
    // seconds.
    full.at = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678), QTimeZone::utc());
    full.read = true;
    full.voice = u"v-1"_s;
    full.secs = 42;
    full.edited = true;
    // note() sets neither a length nor a room or voice, so this one shows how fields left alone
    // read back: the texts as nullopt, the length as 0.
    LocalNote bare = note(u"bare"_s, 1);
    bare.other = u""_s; // present but empty reads back as none

    ASSERT_TRUE(history->insertNote(full, u"p"_s));
    ASSERT_TRUE(history->insertNote(bare, u"p"_s));
    const QList<LocalNote> stored = history->notes(u"p"_s);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0), full) << "oldest first, every field kept";
    const LocalNote& bareBack = stored.at(1);
    EXPECT_EQ(bareBack.other, std::nullopt);
    EXPECT_EQ(bareBack.roomUrl, std::nullopt);
    EXPECT_EQ(bareBack.voice, std::nullopt);
    EXPECT_EQ(bareBack.secs, std::optional<qint64>(0)) << "a length always comes back";
}

TEST_F(LocalHistoryNotes, ReadsInTheirOrderAndNoneReadsNothing)
{
    LocalHistory* history = store();
    // Inserted at minutes 2, 3 and 1, so returning notes in insertion order would give b, c, a and
    // fail.
    for (const auto& [id, minute] :
        std::vector<std::pair<QString, int>> { { u"b"_s, 2 }, { u"c"_s, 3 }, { u"a"_s, 1 } })
        ASSERT_TRUE(history->insertNote(note(id, minute), u"p"_s));
    ASSERT_TRUE(history->insertNote(note(u"elsewhere"_s, 9), u"q"_s));

    EXPECT_EQ(ids(history->notes(u"p"_s)), (QStringList { u"a"_s, u"b"_s, u"c"_s })) << "oldest first";
    EXPECT_EQ(history->lastNote(u"p"_s)->id, u"c"_s);
    // The newest two are picked from the end but still returned oldest first, so b comes before c.
    EXPECT_EQ(ids(history->newestNotes(u"p"_s, 2)), (QStringList { u"b"_s, u"c"_s }));
    EXPECT_EQ(history->allNotes().size(), 4);

    // A missing key means no conversation at all; it must not be taken as "every conversation",
    // although four notes are stored.
    EXPECT_TRUE(history->notes(std::nullopt).isEmpty());
    EXPECT_FALSE(history->lastNote(std::nullopt).has_value());
    EXPECT_FALSE(history->hasUnread(std::nullopt));
    EXPECT_FALSE(history->lastNote(u"nobody"_s).has_value());
    EXPECT_TRUE(history->notes(u"P"_s).isEmpty()) << "keys compare as exact text";
}

TEST_F(LocalHistoryNotes, CountsOnlyOthersUnreadNotes)
{
    LocalHistory* history = store();
    ASSERT_TRUE(history->insertNote(note(u"mine-unread"_s, 1, true, false), u"p"_s));
    EXPECT_FALSE(history->hasUnread(u"p"_s)) << "own notes never count";
    EXPECT_EQ(history->unreadTotal(), 0);
    ASSERT_TRUE(history->insertNote(note(u"theirs"_s, 2), u"p"_s));
    ASSERT_TRUE(history->insertNote(note(u"seen"_s, 3, false, true), u"p"_s));
    ASSERT_TRUE(history->insertNote(note(u"q1"_s, 1), u"q"_s));
    ASSERT_TRUE(history->insertNote(note(u"q2"_s, 2), u"q"_s));
    EXPECT_TRUE(history->hasUnread(u"p"_s));
    // Counts "theirs", "q1" and "q2" across both conversations; the own note and the one already
    // read are left out.
    EXPECT_EQ(history->unreadTotal(), 3);

    const int revision = history->revision();
    ASSERT_TRUE(history->markRead(u"p"_s));
    EXPECT_EQ(history->revision(), revision + 1) << "one save for all";
    EXPECT_FALSE(history->hasUnread(u"p"_s));
    EXPECT_EQ(history->unreadTotal(), 2);
    // The first note is "mine-unread" from minute 1. Its read flag stays false because markRead
    // changes only notes from the other side.
    EXPECT_FALSE(history->notes(u"p"_s).constFirst().read) << "own note untouched";

    ASSERT_TRUE(history->markRead(u"p"_s));
    EXPECT_EQ(history->revision(), revision + 1) << "nothing to mark: no save";
}

TEST_F(LocalHistoryNotes, InsertSkipsAnIdStoredUnderAnyConversation)
{
    LocalHistory* history = store();
    ASSERT_TRUE(history->insertNote(note(u"a"_s, 1), u"p"_s));
    const int revision = history->revision();
    // True here means that the id is stored, not that a row was added. Ids are unique across
    // conversations, so the first note stays under "p" with its time of minute 1, and no change is
    // counted.
    EXPECT_TRUE(history->insertNote(note(u"a"_s, 5), u"q"_s));
    EXPECT_EQ(history->revision(), revision);
    EXPECT_TRUE(history->notes(u"q"_s).isEmpty());
    EXPECT_EQ(history->notes(u"p"_s).constFirst().at, at(1));
}

TEST_F(LocalHistoryNotes, UpsertKeepsReadAndConversation)
{
    struct Case
    {
        const char* name;
        bool storedRead;
        bool newRead;
        bool expectRead;
    };
    const Case cases[] = {
        { "read stays read", true, false, true },
        { "unread becomes read", false, true, true },
        { "unread stays unread", false, false, false },
    };
    for (const Case& c : cases) {
        // Every case stores the id "a", so each needs a folder of its own; in a shared store the
        // second insertNote would be skipped and the stored read flag would be the wrong one.
        QTemporaryDir caseDir;
        LocalHistory* history = LocalHistory::forAccount(account, caseDir.path());
        ASSERT_TRUE(history->insertNote(note(u"a"_s, 1, false, c.storedRead), u"p"_s));
        LocalNote changed = note(u"a"_s, 7, false, c.newRead);
        changed.text = u"edited text"_s;
        changed.edited = true;
        changed.kind = u"deleted"_s;
        const int revision = history->revision();
        // The conversation passed in matters only when the note is new. This one is already under
        // "p", so "q" is ignored.
        ASSERT_TRUE(history->upsertNote(changed, u"q"_s)) << c.name;
        EXPECT_EQ(history->revision(), revision + 1) << c.name;
        ASSERT_TRUE(history->notes(u"q"_s).isEmpty()) << c.name << ": stays in its conversation";
        const LocalNote back = history->notes(u"p"_s).constFirst();
        EXPECT_EQ(back.read, c.expectRead) << c.name;
        // All the other fields are taken from the new note, including its time of minute 7. Read
        // is the exception: it is true if either the stored or the new note was read. The unset
        // length comes back as 0.
        changed.read = c.expectRead;
        changed.secs = 0;
        EXPECT_EQ(back, changed) << c.name;
    }

    // The fixture's own folder hasn't been used by the cases above, so this upsert finds no such
    // id and has to insert.
    LocalHistory* history = store();
    ASSERT_TRUE(history->upsertNote(note(u"new"_s, 1), u"p"_s));
    EXPECT_EQ(ids(history->notes(u"p"_s)), QStringList { u"new"_s }) << "absent: inserted";
}

TEST_F(LocalHistoryNotes, MoveRefilesOnlyFromTheGivenConversation)
{
    struct Case
    {
        const char* name;
        std::optional<QString> storedUnder;
        QString to;
        QString from;
        QString expectUnder;
        int saves;
    };
    // The `from` key is a condition: a note stored under "r" isn't moved when the caller names
    // "p". The last number is how far the revision should advance, and 0 still goes with a
    // successful return.
    const Case cases[] = {
        { "moved", u"p"_s, u"q"_s, u"p"_s, u"q"_s, 1 },
        { "third conversation: untouched", u"r"_s, u"q"_s, u"p"_s, u"r"_s, 0 },
        { "same conversation: no save", u"p"_s, u"p"_s, u"p"_s, u"p"_s, 0 },
        { "not stored: inserted", std::nullopt, u"q"_s, u"p"_s, u"q"_s, 1 },
    };
    for (const Case& c : cases) {
        QTemporaryDir caseDir;
        LocalHistory* history = LocalHistory::forAccount(account, caseDir.path());
        if (c.storedUnder) {
            ASSERT_TRUE(history->insertNote(note(u"a"_s, 1), *c.storedUnder));
        }
        const int revision = history->revision();
        // Given another time and text on purpose: if the stored row still has minute 1 afterwards,
        // the move changed only its conversation. When nothing was stored, this note itself is
        // inserted.
        LocalNote moved = note(u"a"_s, 9);
        moved.text = u"other text"_s;
        ASSERT_TRUE(history->moveNote(moved, c.to, c.from)) << c.name;
        EXPECT_EQ(history->revision(), revision + c.saves) << c.name;
        const auto all = history->allNotes();
        ASSERT_EQ(all.size(), 1) << c.name;
        EXPECT_EQ(all.constFirst().first, c.expectUnder) << c.name;
        if (c.storedUnder) {
            EXPECT_EQ(all.constFirst().second.at, at(1)) << c.name << ": other attributes untouched";
        }
    }
}

TEST_F(LocalHistoryNotes, DeletionsMatchTheirNotesAndAlwaysSave)
{
    LocalHistory* history = store();
    // Ids carry the conversation key, p1 to p3 and q1 to q3, because an id used in both would be
    // skipped on its second insert.
    const auto fill = [&] {
        for (const QString& person : { u"p"_s, u"q"_s })
            for (int minute = 1; minute <= 3; ++minute)
                ASSERT_TRUE(history->insertNote(note(person + QString::number(minute), minute), person));
    };
    struct Case
    {
        const char* name;
        std::function<bool()> run;
        QStringList leftInP;
        int leftInQ;
    };
    // Each case touches only "p", so "q" must keep its three notes. The clearing limit is
    // inclusive: at(2) removes p1 and p2 and leaves p3.
    const std::vector<Case> cases = {
        { "clear up to a note's own time includes it", [&] { return history->clearNotes(u"p"_s, at(2)); }, { u"p3"_s },
            3 },
        { "delete one id", [&] { return history->deleteNote(u"p2"_s); }, { u"p1"_s, u"p3"_s }, 3 },
        { "unknown id", [&] { return history->deleteNote(u"nope"_s); }, { u"p1"_s, u"p2"_s, u"p3"_s }, 3 },
        { "a whole conversation", [&] { return history->deletePersonNotes(u"p"_s); }, {}, 3 },
    };
    for (const Case& c : cases) {
        // Restores the same six notes for each case. It has to come before the revision is read,
        // since these deletions and inserts move it as well.
        ASSERT_TRUE(history->deletePersonNotes(u"p"_s) && history->deletePersonNotes(u"q"_s));
        fill();
        const int revision = history->revision();
        EXPECT_TRUE(c.run()) << c.name;
        // Deleting counts as a change even for the unknown id, where no note goes away; markRead
        // and insertNote leave the revision alone when they have nothing to do.
        EXPECT_EQ(history->revision(), revision + 1) << c.name;
        EXPECT_EQ(ids(history->notes(u"p"_s)), c.leftInP) << c.name;
        EXPECT_EQ(history->notes(u"q"_s).size(), c.leftInQ) << c.name;
    }
}

// Two rows with one id can only come from an older store or another program;
// the operations then touch the first row only, and deleting removes both.
TEST_F(LocalHistoryNotes, ADuplicatedIdChangesTheFirstRowAndDeletesBoth)
{
    LocalHistory* history = store();
    ASSERT_TRUE(history->insertNote(note(u"dup"_s, 1), u"p"_s));
    // insertNote skips an id that is already stored, so the second row is copied under "q" with
    // SQL.
    ASSERT_TRUE(execSql(history,
        "INSERT INTO notes (note_id, person_id, text, at) SELECT note_id, 'q', text, at FROM notes WHERE note_id = "
        "'dup'"));

    LocalNote changed = note(u"dup"_s, 2);
    changed.text = u"changed"_s;
    ASSERT_TRUE(history->upsertNote(changed, u"p"_s));
    EXPECT_EQ(history->notes(u"p"_s).constFirst().text, u"changed"_s);
    // Only the row under "p" took the new text; the copy still has the text that note() gave it.
    EXPECT_EQ(history->notes(u"q"_s).constFirst().text, u"text of dup"_s);
    // The first row is still under "p", so it matches `from` and goes to "r", while its twin stays
    // in "q".
    ASSERT_TRUE(history->moveNote(changed, u"r"_s, u"p"_s));
    EXPECT_EQ(history->notes(u"r"_s).size(), 1);
    EXPECT_EQ(history->notes(u"q"_s).size(), 1);

    ASSERT_TRUE(history->deleteNote(u"dup"_s));
    EXPECT_TRUE(history->allNotes().isEmpty());
}

} // namespace
} // namespace kirun::test
