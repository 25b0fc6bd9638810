// What each event of the realtime line means: the topics it reloads, the
// desktop notice it raises and where a click on that notice leads, and how
// the app-wide notifier posts it.
#include "KirunKit/events/LiveEvents.h"

#include "KirunKit/app/NotificationRoutes.h"
#include "KirunKit/app/PushRoute.h"
#include "KirunKit/core/DescribedEnum.h"
#include "KirunKit/events/AppNotifier.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// Turns topics into the names of their change notifications, so that table rows can be compared
// with plain strings. Order is kept, so a row with the right topics in another order fails.
QStringList topicNames(const QList<Topic>& topics)
{
    QStringList names;
    for (Topic topic : topics)
        names << notificationName(changeNotification(topic));
    return names;
}

// Each wire name is followed the whole way: text to kind, kind to table row, kind to notice, and
// the notice's kind through the push route to the notifications that a click posts.
TEST(LiveEvents, EveryEventHasItsTopicsNoticeAndClickTarget)
{
    const QString notes = u"kirunNotesWaiting"_s;
    const QString calls = u"kirunCallsChanged"_s;
    const QString requests = u"kirunRequestsChanged"_s;
    // A click that opens a section posts two names: first the one that shows the section, then the
    // one that reloads its content.
    const QStringList showCalls { u"kirunShowCalls"_s, calls };
    const QStringList showRequests { u"kirunShowRequests"_s, requests };
    const struct
    {
        const char* event;
        QStringList topics;
        const char* notice; // nullptr: no notice
        QStringList click; // what a click on the notice posts
    } cases[] = {
        { "request", { requests, notes }, "New message request", showRequests },
        { "proposal", { requests, notes }, "New call proposal", { notes } },
        { "proposal_accepted", { requests, notes, calls }, "Your call proposal was accepted", showCalls },
        { "note", { notes }, "New message", { notes } },
        { "voice", { notes }, "New message", { notes } },
        { "text", { notes }, "New message", { notes } },
        { "call", { notes }, nullptr, {} },
        { "read", { notes }, nullptr, {} },
        { "scheduled", { calls }, "A call was planned", showCalls },
        { "moved", { calls }, "A planned call was moved", showCalls },
        { "cancelled", { calls }, "A planned call was cancelled", showCalls },
        { "reminder", { calls }, "A call starts soon", showCalls },
        // Unknown to the app, or differing in case only: the planned calls may
        // have changed; no notice.
        { "room", { calls }, nullptr, {} },
        { "Note", { calls }, nullptr, {} },
        { "", { calls }, nullptr, {} },
    };
    // Collects the distinct kinds reached. The last three cases share the kind for unknown names,
    // so 15 cases give 13 kinds.
    std::set<LiveEventKind> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        const LiveEventKind kind = liveEventKind(QString::fromUtf8(c.event));
        seen.insert(kind);
        const LiveEventRow& row = liveEventRow(kind);
        EXPECT_EQ(topicNames(row.topics), c.topics);
        const auto notice = liveNotice(kind);
        // This has to be an assertion that ends the test: past it, a missing notice means that
        // none was expected, and the code below may read the notice.
        ASSERT_EQ(notice.has_value(), c.notice != nullptr);
        if (!notice)
            continue;
        EXPECT_EQ(notice->body, QString::fromUtf8(c.notice));
        // A click goes where a tapped notification of the notice's subject goes.
        const PushRoute route = PushRoute::fromPayload(QVariantMap { { u"kind"_s, liveEventName(notice->kind) } });
        // The click is checked through the same routing as a tapped push notification, from a
        // payload holding nothing but the notice's kind. A change to that routing can therefore
        // break this test without any change to the event table.
        QStringList click;
        for (AppNotification notification : NotificationRoutes::tapAction(route).notifications)
            click << notificationName(notification);
        EXPECT_EQ(click, c.click);
    }
    // The table has one row per kind, and the cases above cover every one.
    EXPECT_EQ(seen.size(), liveEventTable().size());
    // Compares addresses, not contents: the lookup has to return a reference into the table
    // itself. A second row for the same kind would fail here too, because the lookup can return
    // just one of them.
    for (const LiveEventRow& row : liveEventTable())
        EXPECT_EQ(&liveEventRow(row.kind), &row) << liveEventName(row.kind).toStdString();
}

TEST(LiveEvents, KindsReadExactlyAsSpelledOnTheWire)
{
    // The enumerator's spelling is the wire name, underscore included, so renaming an enumerator
    // changes which events are recognised. Nothing is trimmed or normalised: a space in place of
    // the underscore, or before the name, gives the kind for unknown events.
    EXPECT_EQ(liveEventKind(u"proposal_accepted"), LiveEventKind::proposal_accepted);
    EXPECT_EQ(liveEventName(LiveEventKind::proposal_accepted), u"proposal_accepted"_s);
    EXPECT_EQ(liveEventKind(u"proposal accepted"), LiveEventKind::other);
    EXPECT_EQ(liveEventKind(u" note"), LiveEventKind::other);
}

// The notifier's typed signals, recorded by the notifications they stand for.
class Posted
{
public:
    // Writes three different signals into one list, so a test sees their order across signals as
    // well as within one. The prefixes "show:" and "event:" keep sections and events apart from
    // topic names. The tests read the list right after the call, without running the event loop,
    // so the signals must arrive directly.
    explicit Posted(AppNotifier& notifier)
    {
        QObject::connect(&notifier, &AppNotifier::changed, &m_context,
            [this](Topic topic) { names << notificationName(changeNotification(topic)); });
        QObject::connect(&notifier, &AppNotifier::show, &m_context,
            [this](HomeTab tab) { names << u"show:"_s + QString::number(int(tab)); });
        QObject::connect(&notifier, &AppNotifier::liveEvent, &m_context,
            [this](LiveEventKind kind) { names << u"event:"_s + liveEventName(kind); });
    }
    QStringList names;

private:
    // Receiver of the three connections. The notifier is shared and outlives each recorder, so the
    // connections must end with this object, or a later signal would write to a destroyed list.
    // Being declared after the list, it is destroyed before it.
    QObject m_context;
};

// The event itself comes last, after the topics it reloads. It carries the kind and not the
// received text, which is why "room" and "Note" both arrive as "event:other".
TEST(LiveSignal, PostsTheTopicsOfEachEventTypeInOrderThenTheEvent)
{
    const struct
    {
        const char* type;
        QStringList posted;
    } cases[] = {
        { "request", { u"kirunRequestsChanged"_s, u"kirunNotesWaiting"_s, u"event:request"_s } },
        { "proposal_accepted",
            { u"kirunRequestsChanged"_s, u"kirunNotesWaiting"_s, u"kirunCallsChanged"_s,
                u"event:proposal_accepted"_s } },
        { "read", { u"kirunNotesWaiting"_s, u"event:read"_s } },
        { "room", { u"kirunCallsChanged"_s, u"event:other"_s } },
        { "Note", { u"kirunCallsChanged"_s, u"event:other"_s } },
    };
    for (const auto& c : cases) {
        // A new recorder for each case starts with an empty list and drops the previous case's
        // connections.
        Posted posted(AppNotifier::instance());
        liveSignal(QString::fromUtf8(c.type));
        EXPECT_EQ(posted.names, c.posted) << c.type;
    }
}

TEST(AppNotifier, TheFiveNamesPostTopicsOrSections)
{
    // A topic's name posts that topic, while a "show" name posts a section alone, with no reload.
    // That is why a click's list of names holds the change notification as well. The match is
    // exact, so "kirunshowcalls" posts nothing.
    const struct
    {
        const char* name;
        QStringList posted;
    } cases[] = {
        { "kirunNotesWaiting", { u"kirunNotesWaiting"_s } },
        { "kirunCallsChanged", { u"kirunCallsChanged"_s } },
        { "kirunRequestsChanged", { u"kirunRequestsChanged"_s } },
        { "kirunShowCalls", { u"show:"_s + QString::number(int(HomeTab::Calls)) } },
        // Requests sit with the conversations.
        { "kirunShowRequests", { u"show:"_s + QString::number(int(HomeTab::Conversations)) } },
        { "kirunshowcalls", {} },
        { "kirunSomethingElse", {} },
    };
    for (const auto& c : cases) {
        Posted posted(AppNotifier::instance());
        // The return value tells whether the name was known, so it must be true exactly when
        // something was posted.
        EXPECT_EQ(NotificationRoutes::post(QString::fromUtf8(c.name), AppNotifier::instance()), !c.posted.isEmpty())
            << c.name;
        EXPECT_EQ(posted.names, c.posted) << c.name;
    }
}

} // namespace
