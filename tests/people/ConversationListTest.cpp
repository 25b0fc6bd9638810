// The conversations list: filled from one store read, redrawn row by row.
#include "KirunKit/people/ConversationList.h"

#include "PeopleFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;
using Role = ConversationList::Role;

namespace {

// Lets the list read the writes of the turn that just ended.
void nextTurn()
{
    // The list puts off its reading of changed notes to the event loop, so a check made right
    // after a write would still see the old row.
    QCoreApplication::processEvents();
}

} // namespace

// Three kinds of key appear here: the plain id, the id with "#" and the page id in lower case
// ("PG" gives "u1#pg"), and "guest:" with the lower-cased name for an entry without an id. Bo is
// listed twice because a page is a conversation of its own.
TEST_F(PeopleTest, TheListShowsEachPersonWithTheNewestNoteAndUnreadFlag)
{
    // For u1 the newest note is an own, read one from 08:05, while the received one from 08:00 is
    // unread. The row must therefore show "newest" and still be unread: the flag does not come
    // from the note whose text is shown.
    history()->insertNote(stored(u"a"_s, "2026-12-16T08:00:00Z", false, false, u"first"_s), u"u1"_s);
    history()->insertNote(stored(u"b"_s, "2026-12-16T08:05:00Z", true, true, u"newest"_s), u"u1"_s);
    history()->insertNote(stored(u"c"_s, "2026-12-16T08:00:00Z", false, true, u"page note"_s), u"u1#pg"_s);
    server.answer("GET", "/people",
        Answer::json(
            "[" + personJson("u1", "Bo") + "," + personJson("u1", "Bo", "PG") + "," + personJson(nullptr, "Cy") + "]"));
    ConversationList list(*model);
    run(model->reloadPeople());

    ASSERT_EQ(list.rowCount(), 3);
    const auto at = [&](int row, Role role) { return list.data(list.index(row), role); };
    EXPECT_EQ(at(0, Role::ChatKeyRole), u"u1"_s);
    EXPECT_EQ(at(0, Role::NewestTextRole), u"newest"_s);
    EXPECT_EQ(at(0, Role::UnreadRole), true);
    EXPECT_EQ(at(1, Role::ChatKeyRole), u"u1#pg"_s);
    EXPECT_EQ(at(1, Role::UnreadRole), false);
    EXPECT_EQ(at(2, Role::ChatKeyRole), u"guest:cy"_s);
    EXPECT_EQ(at(2, Role::GuestRole), true);
    EXPECT_EQ(at(2, Role::NewestTextRole), u""_s);
    EXPECT_TRUE(list.roleNames().values().contains("newestText"));
}

// The two ids differ only in case and still make two rows, so the note from "U1" must land in row
// 1 and leave "u1" in row 0 alone.
TEST_F(PeopleTest, AnIncomingNoteRedrawsItsOwnRowOnly)
{
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "," + personJson("U1", "Bo") + "]"));
    ConversationList list(*model);
    run(model->reloadPeople());
    // Both spies start after the first fill, so its signals are not counted.
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);

    server.answer("GET", "/notes/inbox",
        Answer::json(R"([{"id":"n9","kind":"text","text":"hi","created_at":"2026-12-16T09:00:00Z",)"
                     R"("from":{"id":"U1","name":"Bo"}}])"));
    // Receiving also reloads the people. The reloaded list equals the old one and must not reset
    // the rows, which is why the resets are counted too.
    run(model->receiveNotes());
    nextTurn();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(list.data(list.index(1), Role::NewestTextRole), u"hi"_s);
    EXPECT_EQ(list.data(list.index(1), Role::UnreadRole), true);

    // Marking read changes the row once; marking it again changes nothing.
    model->markRead(u"U1"_s);
    // The turn ends between the two calls on purpose: within one turn their redraws would fold
    // together, and a needless second one would go unseen.
    nextTurn();
    model->markRead(u"U1"_s);
    nextTurn();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(list.data(list.index(1), Role::UnreadRole), false);
    // The same inbox again stores nothing and redraws nothing.
    run(model->receiveNotes());
    nextTurn();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reset.count(), 0);
}

// 21 saves touch two rows, so two signals are expected, not 21.
TEST_F(PeopleTest, ABurstOfSavesRedrawsEachRowOncePerTurn)
{
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "," + personJson("u2", "Cy") + "]"));
    ConversationList list(*model);
    run(model->reloadPeople());
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    // As a sealed pull does: one save per record, all in one turn.
    for (int i = 0; i < 20; ++i)
        history()->insertNote(stored(u"b"_s + QString::number(i), "2026-12-16T08:00:00Z"), u"u1"_s);
    history()->insertNote(stored(u"c"_s, "2026-12-16T08:00:00Z"), u"u2"_s);
    // Nothing is signalled while the writes are still going on; the touched rows wait for the turn
    // to end.
    EXPECT_EQ(changed.count(), 0);
    nextTurn();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(list.data(list.index(0), Role::UnreadRole), true);
    EXPECT_EQ(list.data(list.index(1), Role::UnreadRole), true);
    // One more turn shows that no redraw was left queued.
    nextTurn();
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(PeopleTest, AnArchiveMarkRedrawsTheRowsItChanges)
{
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "," + personJson("u2", "Cy") + "]"));
    server.answer("PUT", "/people/archive", Answer::json(R"({"ok":true})"));
    ConversationList list(*model);
    run(model->reloadPeople());
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // u2 has no notes, so the mark alone makes the row archived. Row 0 is not redrawn, as its
    // state stays the same.
    run(model->setArchived(person("u2"), true));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(list.data(list.index(1), Role::ArchivedRole), true);
}

TEST_F(PeopleTest, AnotherAccountRefillsTheList)
{
    server.answer("GET", "/people", Answer::json("[" + personJson("u1", "Bo") + "]"));
    history()->insertNote(stored(u"a"_s, "2026-12-16T08:00:00Z"), u"u1"_s);
    ConversationList list(*model);
    run(model->reloadPeople());
    // The row has to be unread first, or the false below would prove nothing.
    EXPECT_EQ(list.data(list.index(0), Role::UnreadRole), true);
    // Signing out takes the history away from the model. The row is checked without ending the
    // turn, so this refill is immediate, unlike the redraw after a save.
    app->apply(std::nullopt);
    EXPECT_EQ(list.data(list.index(0), Role::UnreadRole), false);
}
