/*
 * Follows a push notification from its payload to its effect in the app. PushRoute::fromPayload
 * picks a route; the route then gives one notification while the app is in front, and a list of
 * notifications or a room to open when it is tapped. The early tests check these steps one at a
 * time, and the last test runs them together with the shared AppNotifier and an AppModel.
 * Notifications are compared by name and in order, because a tap may post two of them.
 */
#include "KirunKit/app/NotificationRoutes.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/app/PushRoute.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/events/AppNotifier.h"
#include "Printers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
namespace Routes = kirun::NotificationRoutes;

namespace kirun {
// Lets the test library print a route in failure messages and traces. It is found through the
// namespace of its argument, so it has to stay in kirun and not move to the unnamed namespace
// below.
void PrintTo(const PushRoute& route, std::ostream* out)
{
    // Indexed by the number of the kind, so the texts must stand in the order of the enumerators,
    // and a new kind needs its own entry here.
    static const char* names[] = { "call", "notes", "calls", "requests" };
    *out << names[int(route.kind)];
    if (route.kind == PushRoute::Kind::call)
        *out << '(' << route.room.toStdString() << ')';
}
} // namespace kirun

namespace {

TEST(PushRoute, FromPayload)
{
    // Only a "reminder" with a non-empty text as its room leads to that call; without one it falls
    // back to the list of calls. "moved" shows the list even when a room is given. A kind that is
    // missing, unknown, not a text or written in another case ends at the notes.
    const struct
    {
        const char* json;
        PushRoute route;
    } cases[] = {
        { R"({"kind":"reminder","room":"abc"})", PushRoute::call(u"abc"_s) },
        { R"({"kind":"reminder","room":""})", PushRoute::calls() },
        { R"({"kind":"reminder"})", PushRoute::calls() },
        { R"({"kind":"reminder","room":7})", PushRoute::calls() },
        { R"({"kind":"scheduled"})", PushRoute::calls() },
        { R"({"kind":"moved","room":"abc"})", PushRoute::calls() },
        { R"({"kind":"cancelled"})", PushRoute::calls() },
        { R"({"kind":"request"})", PushRoute::requests() },
        { R"({"kind":"note"})", PushRoute::notes() },
        { R"({})", PushRoute::notes() },
        { R"({"kind":3})", PushRoute::notes() },
        { R"({"kind":null})", PushRoute::notes() },
        { R"({"kind":["request"]})", PushRoute::notes() },
        { R"({"kind":"Request"})", PushRoute::notes() },
        { R"({"kind":"requests"})", PushRoute::notes() },
        { R"({"kind":"whatever"})", PushRoute::notes() },
    };
    for (const auto& c : cases) {
        const QJsonObject object = QJsonDocument::fromJson(c.json).object();
        EXPECT_EQ(PushRoute::fromPayload(object), c.route) << c.json;
        // The same payload as a variant map must give the same route. The types need care here: a
        // QVariant holding 7 turns into the text "7" on request, while a JSON number read as a
        // string gives an empty one, so the row with room 7 could easily differ.
        EXPECT_EQ(PushRoute::fromPayload(object.toVariantMap()), c.route) << c.json;
    }
    // Two calls differ when their rooms differ, but a room left in a route to the list of calls
    // does not count in the comparison.
    EXPECT_NE(PushRoute::call(u"a"_s), PushRoute::call(u"b"_s));
    EXPECT_EQ(PushRoute::calls(), (PushRoute { PushRoute::Kind::calls, u"ignored"_s }));
}

TEST(NotificationRoutes, TokenTextIsLowerCaseHex)
{
    EXPECT_EQ(Routes::tokenText(QByteArray("\x0a\xff", 2)), u"0aff"_s);
    // The length is given because the data begins with a zero byte, which would end a C string at
    // once. Each byte becomes two digits, so the leading zeros stay: 00 01 AB gives "0001ab".
    EXPECT_EQ(Routes::tokenText(QByteArray("\x00\x01\xAB", 3)), u"0001ab"_s);
    EXPECT_EQ(Routes::tokenText(QByteArray()), QString());
}

QStringList names(const QList<AppNotification>& notifications)
{
    QStringList list;
    for (AppNotification notification : notifications)
        list << notificationName(notification);
    return list;
}

TEST(NotificationRoutes, InFrontAndTapped)
{
    const DeepLink::CallRoomLink roomLink { u"abcdefghjk"_s };
    // A tap on calls or requests first shows the tab and then reports the change, in that order. A
    // tap on a call posts nothing and carries a link instead, but only if the room passes as a
    // room code. In front, a call is announced the same way as waiting notes.
    const struct
    {
        PushRoute route;
        QString front;
        QStringList tapped;
        std::optional<DeepLink::CallRoomLink> link;
    } cases[] = {
        { PushRoute::notes(), u"kirunNotesWaiting"_s, { u"kirunNotesWaiting"_s }, std::nullopt },
        { PushRoute::calls(), u"kirunCallsChanged"_s, { u"kirunShowCalls"_s, u"kirunCallsChanged"_s }, std::nullopt },
        { PushRoute::requests(), u"kirunRequestsChanged"_s, { u"kirunShowRequests"_s, u"kirunRequestsChanged"_s },
            std::nullopt },
        { PushRoute::call(u"abcdefghjk"_s), u"kirunNotesWaiting"_s, {}, roomLink },
        // A room that is no room code leads nowhere, whatever it holds.
        { PushRoute::call(u"abc"_s), u"kirunNotesWaiting"_s, {}, std::nullopt },
        { PushRoute::call(u"../@annabel/write?text=x"_s), u"kirunNotesWaiting"_s, {}, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.route));
        EXPECT_EQ(notificationName(Routes::frontNotification(c.route)), c.front);
        const Routes::TapAction tap = Routes::tapAction(c.route);
        EXPECT_EQ(names(tap.notifications), c.tapped);
        EXPECT_EQ(tap.link, c.link);
    }
}

// Records the notifier's signals in the order they come, by the names of
// the notifications they stand for.
class Posted
{
public:
    explicit Posted(AppNotifier& notifier)
    {
        // The notifier signals from the thread this recorder lives in, so the slots run directly
        // and the names are complete as soon as the posting call returns.
        QObject::connect(&notifier, &AppNotifier::changed, &m_context,
            [this](Topic topic) { names << notificationName(changeNotification(topic)); });
        QObject::connect(&notifier, &AppNotifier::show, &m_context,
            [this](HomeTab tab) { names << (tab == HomeTab::Calls ? u"kirunShowCalls"_s : u"kirunShowRequests"_s); });
    }
    QStringList names;

private:
    // Both connections end when this object is destroyed, so the notifier cannot call into a
    // recorder that is gone. As the last member it is destroyed first, while the list of names
    // still exists.
    QObject m_context;
};

TEST(NotificationRoutes, PostingReachesTheAppNotifierInOrder)
{
    AuthSession session(QUrl(u"http://127.0.0.1:9"_s), std::make_shared<MemoryTokenStore>());
    AppModel app(session);
    // One shared object serves the whole process, so a recorder must not stay connected longer
    // than the step it observes.
    AppNotifier& notifier = AppNotifier::instance();

    const struct
    {
        const char* payload;
        QStringList inFront;
        QStringList tapped;
        // The room expected to be pending after the tap, empty when the tap should open none.
        QString room;
    } cases[] = {
        { R"({"kind":"scheduled"})", { u"kirunCallsChanged"_s }, { u"kirunShowCalls"_s, u"kirunCallsChanged"_s }, {} },
        { R"({"kind":"request"})", { u"kirunRequestsChanged"_s }, { u"kirunShowRequests"_s, u"kirunRequestsChanged"_s },
            {} },
        { R"({})", { u"kirunNotesWaiting"_s }, { u"kirunNotesWaiting"_s }, {} },
        { R"({"kind":"reminder","room":"abcdefghjk"})", { u"kirunNotesWaiting"_s }, {}, u"abcdefghjk"_s },
        { R"({"kind":"reminder","room":"not a code"})", { u"kirunNotesWaiting"_s }, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        // Clears what the previous row left behind. The row with "not a code" expects no pending
        // room and would otherwise still find "abcdefghjk" from the row before it.
        app.setPendingRoom(QString());
        const PushRoute route = PushRoute::fromPayload(QJsonDocument::fromJson(c.payload).object());
        {
            // The block ends this recorder before the tap, so each of the two steps is compared
            // with its own list.
            Posted posted(notifier);
            Routes::arrivedInFront(route, notifier);
            EXPECT_EQ(posted.names, c.inFront);
        }
        Posted posted(notifier);
        Routes::tapped(route, notifier, app);
        EXPECT_EQ(posted.names, c.tapped);
        EXPECT_EQ(app.pendingRoom(), c.room);
        // A room reached from a notification only opens its screen.
        EXPECT_EQ(app.pendingRoomFromOutside(), !c.room.isEmpty());
    }
    // A name that stands for no known notification is reported with false.
    EXPECT_FALSE(Routes::post(u"kirunSomethingElse", notifier));
}

} // namespace
