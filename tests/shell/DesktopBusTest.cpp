// Desktop notifications and the launcher badge, against listeners and a fake
// notification service on the test's private session bus.
#include "KirunKit/app/NotificationRoutes.h"
#include "KirunKit/events/LiveEvents.h"
#include "KirunKit/shell/DesktopNoticeBridge.h"
#include "KirunKit/shell/DesktopNotifications.h"
#include "KirunKit/shell/LauncherBadge.h"
#include "Wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// What a desktop's notification daemon does, recorded.
class FakeNotifications : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The arguments of one Notify call, without the icon and the timeout, which no test looks at.
    struct Notice
    {
        QString app;
        // Zero asks for a new notice; another value is the id of the notice to take over.
        uint replaces;
        QString summary;
        QString body;
        // A flat list in which each action's key is followed by its label.
        QStringList actions;
        QVariantMap hints;
    };
    QList<Notice> received;
    // Counts new notices; the id handed out is 40 higher, so tests compute the latest new id as
    // lastId + 40.
    uint lastId = 0;
    // Other test programs share the bus: only this process's calls count.
    QString client = QDBusConnection::sessionBus().baseService();

public Q_SLOTS:
    // Called over the bus: the slot's name and argument types form the method's signature, so
    // changing either would stop calls from reaching it. The return value is the id the caller
    // later sees in both signals.
    uint Notify(const QString& app, uint replaces, const QString& /*icon*/, const QString& summary, const QString& body,
        const QStringList& actions, const QVariantMap& hints, int /*timeout*/)
    {
        // Calls from other processes get an answer but are not recorded. Their id, 1, cannot be
        // mistaken for one of this process's new notices, which start at 41.
        if (message().service() != client)
            return 1;
        received.append({ app, replaces, summary, body, actions, hints });
        // A replacement keeps its id and leaves lastId alone. Two new notices with a replacement
        // between them get 41, 41 and 42.
        return replaces != 0 ? replaces : ++lastId + 40;
    }

Q_SIGNALS:
    // Registering the object with ExportAllSignals puts these on the bus, so a plain emit in a
    // test acts as the daemon's signal.
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);
};

// Records the launcher updates in the order they arrive. It is a QObject with a slot because the
// bus connection is made by signature.
class BadgeListener : public QObject
{
    Q_OBJECT
public:
    QList<std::pair<QString, QVariantMap>> updates;
public Q_SLOTS:
    void onUpdate(const QString& app, const QVariantMap& properties) { updates.append({ app, properties }); }
};

// Opens a connection separate from sessionBus(), so the fake side is a different peer on the bus.
// Qt keeps connections by name and returns the existing one for a name in use, hence a distinct
// name for each role and a disconnect at the end of the tests.
QDBusConnection connectionNamed(const char* name)
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QString::fromUtf8(name));
}

// The notification service's name, once no other test program holds it.
bool claimNotificationService(QDBusConnection& bus)
{
    // Registration fails while another connection owns the name, so it is tried again for up to 20
    // seconds.
    return kirun::test::waitUntil(
        [&] { return bus.registerService(QStringLiteral("org.freedesktop.Notifications")); }, std::chrono::seconds(20));
}

class DesktopBusTest : public ::testing::Test
{
protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus (run the tests through scripts/test)";
    }
};

TEST_F(DesktopBusTest, BadgeSendsACountOnlyWhenItChanges)
{
    QDBusConnection listenerBus = connectionNamed("badge-listener");
    BadgeListener listener;
    // The empty service name accepts the signal from any sender. The slot's argument types must
    // match the signal's, or nothing is delivered.
    ASSERT_TRUE(listenerBus.connect(QString(), kirun::LauncherBadge::objectPath, kirun::LauncherBadge::interface,
        QStringLiteral("Update"), &listener, SLOT(onUpdate(QString, QVariantMap))));

    kirun::LauncherBadge badge;
    // The leading 0 sends nothing, the first 3 sends, the second 3 does not, the next 0 sends, and
    // the last two repeat it: two updates in all.
    for (int count : { 0, 3, 3, 0, 0, 0 })
        badge.setCount(count);
    ASSERT_TRUE(kirun::test::waitUntil([&] { return listener.updates.size() >= 2; }));
    // The wait above ends at the second update; this pause gives a surplus one time to arrive
    // before the exact count is checked.
    kirun::test::spin(std::chrono::milliseconds(200));

    ASSERT_EQ(listener.updates.size(), 2);
    EXPECT_EQ(listener.updates[0].first, QStringLiteral("application://kirun.desktop"));
    EXPECT_EQ(listener.updates[0].second.value(QStringLiteral("count")).toLongLong(), 3);
    EXPECT_TRUE(listener.updates[0].second.value(QStringLiteral("count-visible")).toBool());
    EXPECT_EQ(listener.updates[1].second.value(QStringLiteral("count")).toLongLong(), 0);
    EXPECT_FALSE(listener.updates[1].second.value(QStringLiteral("count-visible")).toBool());
    QDBusConnection::disconnectFromBus(QStringLiteral("badge-listener"));
}

// Zero and a negative count both leave the title without parentheses.
TEST(WindowTitle, CarriesTheUnreadCount)
{
    EXPECT_EQ(kirun::titleWithCount(QStringLiteral("KIRUN"), 0), QStringLiteral("KIRUN"));
    EXPECT_EQ(kirun::titleWithCount(QStringLiteral("KIRUN"), 3), QStringLiteral("KIRUN (3)"));
    EXPECT_EQ(kirun::titleWithCount(QStringLiteral("KIRUN"), -1), QStringLiteral("KIRUN"));
}

TEST_F(DesktopBusTest, NoticesReachTheServiceReplaceTheirKindAndReportTheirClick)
{
    QDBusConnection daemonBus = connectionNamed("fake-notifications");
    FakeNotifications daemon;
    // The object is exported before the name is claimed, so a call that arrives as soon as the
    // name has an owner finds something to answer it.
    ASSERT_TRUE(daemonBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &daemon,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(claimNotificationService(daemonBus));

    kirun::DesktopNotifications notifications;
    QSignalSpy activated(&notifications, &kirun::DesktopNotifications::activated);

    // The first argument is the kind: it decides which earlier notice is replaced, and it is what
    // activated() reports on a click.
    notifications.show(QStringLiteral("calls"), QStringLiteral("KIRUN"), QStringLiteral("Calls changed"));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return daemon.received.size() == 1; }));
    // This reference into the list is used just until the next show(), because a later append may
    // move the elements.
    const auto& first = daemon.received[0];
    EXPECT_EQ(first.app, QStringLiteral("KIRUN"));
    EXPECT_EQ(first.replaces, 0u);
    EXPECT_EQ(first.summary, QStringLiteral("KIRUN"));
    EXPECT_EQ(first.body, QStringLiteral("Calls changed"));
    ASSERT_GE(first.actions.size(), 2);
    EXPECT_EQ(first.actions[0], QStringLiteral("default"));
    EXPECT_EQ(first.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("kirun"));
    // One new notice so far, so this is 1 + 40 = 41.
    const uint callsId = daemon.lastId + 40;

    // The id arrives asynchronously; a notice of the same kind replaces it.
    kirun::test::spin(std::chrono::milliseconds(100));
    // This one must carry 41 as the id to replace, while the "notes" notice after it is a
    // different kind and must ask for a new id.
    notifications.show(QStringLiteral("calls"), QStringLiteral("KIRUN"), QStringLiteral("Calls changed again"));
    notifications.show(QStringLiteral("notes"), QStringLiteral("KIRUN"), QStringLiteral("New message"));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return daemon.received.size() == 3; })) << daemon.received.size();
    EXPECT_EQ(daemon.received[1].replaces, callsId);
    EXPECT_EQ(daemon.received[2].replaces, 0u);
    kirun::test::spin(std::chrono::milliseconds(100));

    // Another program's notice, another action, and a peer that is not the
    // notification service: all ignored.
    Q_EMIT daemon.ActionInvoked(7, QStringLiteral("default"));
    Q_EMIT daemon.ActionInvoked(callsId, QStringLiteral("reply"));
    // The forged signal has the right path, interface, id and action. The sender is the one
    // difference, so ignoring it shows that the sender is checked.
    QDBusConnection spoofer = connectionNamed("spoofer");
    spoofer.send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                     QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"))
        << callsId << QStringLiteral("default"));
    // An ignored signal leaves nothing to wait for, so a fixed pause comes before the check that
    // nothing was reported.
    kirun::test::spin(std::chrono::milliseconds(300));
    EXPECT_TRUE(activated.isEmpty());

    // The same id and action as the forged signal, now from the owner of the service name, must
    // get through.
    Q_EMIT daemon.ActionInvoked(callsId, QStringLiteral("default"));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return activated.size() == 1; }));
    EXPECT_EQ(activated[0][0].toString(), QStringLiteral("calls"));

    // Once closed, the notice's id means nothing any more.
    Q_EMIT daemon.NotificationClosed(callsId, 2);
    // Lets the closing be handled first, so the click below meets a notice that is already
    // forgotten.
    kirun::test::spin(std::chrono::milliseconds(100));
    Q_EMIT daemon.ActionInvoked(callsId, QStringLiteral("default"));
    kirun::test::spin(std::chrono::milliseconds(200));
    EXPECT_EQ(activated.size(), 1);

    // Gives the name back, so the next test or another test program waiting in
    // claimNotificationService can take it.
    daemonBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("spoofer"));
}

// Several events share one kind of notice: "voice", "text" and "proposal" all come out as "note".
// Matching is case-sensitive, so "Note" raises nothing, as does an empty name.
TEST(LiveNotices, WhichEventsRaiseANoticeAndOfWhatKind)
{
    const struct
    {
        const char* event;
        const char* kind; // nullptr: no notice
    } cases[] = {
        { "note", "note" },
        { "voice", "note" },
        { "text", "note" },
        { "proposal", "note" },
        { "request", "request" },
        { "proposal_accepted", "scheduled" },
        { "scheduled", "scheduled" },
        { "moved", "moved" },
        { "cancelled", "cancelled" },
        { "reminder", "reminder" },
        { "read", nullptr },
        { "call", nullptr },
        { "Note", nullptr },
        { "", nullptr },
    };
    for (const auto& c : cases) {
        const auto notice = kirun::liveNotice(kirun::liveEventKind(QString::fromUtf8(c.event)));
        if (!c.kind) {
            EXPECT_FALSE(notice.has_value()) << c.event;
            continue;
        }
        ASSERT_TRUE(notice.has_value()) << c.event;
        // The kind is turned back into its name, so the table can stay in plain strings.
        EXPECT_EQ(kirun::liveEventName(notice->kind), QString::fromUtf8(c.kind)) << c.event;
        EXPECT_FALSE(notice->body.isEmpty()) << c.event;
    }
}

TEST_F(DesktopBusTest, ALiveEventWhileInactiveRaisesANoticeWhoseClickRoutesLikeATappedNotification)
{
    QDBusConnection daemonBus = connectionNamed("fake-notifications-bridge");
    FakeNotifications daemon;
    ASSERT_TRUE(daemonBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &daemon,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(claimNotificationService(daemonBus));

    // The bridge's callbacks hold these locals by reference. They are declared before the bridge
    // and therefore outlive it, and changing active affects the next event.
    bool active = true;
    QList<kirun::AppNotification> posted;
    QList<kirun::DeepLink::Link> opened;
    int raised = 0;
    kirun::DesktopNotifications notifications;
    // The callbacks are, in order: whether the window is active, posting a notification, opening a
    // link, and raising the window.
    kirun::DesktopNoticeBridge bridge(notifications,
        { [&] { return active; }, [&](kirun::AppNotification notification) { posted << notification; },
            [&](const kirun::DeepLink::Link& link) { opened << link; }, [&] { ++raised; } });

    using Kind = kirun::LiveEventKind;
    bridge.liveEvent(Kind::note); // in front: the window shows it
    active = false;
    bridge.liveEvent(Kind::read); // nothing anyone waits for
    bridge.liveEvent(Kind::proposal_accepted);
    // Of the three events, just the last is both sent while inactive and worth a notice, so
    // exactly one must arrive. The pause after the wait would reveal a second.
    ASSERT_TRUE(kirun::test::waitUntil([&] { return !daemon.received.isEmpty(); }));
    kirun::test::spin(std::chrono::milliseconds(200));
    ASSERT_EQ(daemon.received.size(), 1);
    EXPECT_EQ(daemon.received[0].body, kirun::liveNotice(Kind::proposal_accepted)->body);

    // It was the first new notice of this daemon, so its id is 41.
    Q_EMIT daemon.ActionInvoked(daemon.lastId + 40, QStringLiteral("default"));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return raised == 1; }));
    // The order matters in this comparison: the switch to the calls section is posted before the
    // news that the calls changed.
    EXPECT_EQ(posted,
        (QList<kirun::AppNotification> {
            kirun::AppNotification::kirunShowCalls, kirun::AppNotification::kirunCallsChanged }));
    EXPECT_TRUE(opened.isEmpty());

    daemonBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications-bridge"));
}

TEST_F(DesktopBusTest, WithoutANotificationServiceNothingFails)
{
    // With an owner for the name, the call below would be answered and the case under test would
    // not arise.
    if (QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")))
        GTEST_SKIP() << "a notification service is running";
    kirun::DesktopNotifications notifications;
    notifications.show(QStringLiteral("notes"), QStringLiteral("KIRUN"), QStringLiteral("New message"));
    // Leaves time for the failed call's reply to be handled; the test passes if the program gets
    // through that.
    kirun::test::spin(std::chrono::milliseconds(200));
    SUCCEED();
}

} // namespace

#include "DesktopBusTest.moc"
