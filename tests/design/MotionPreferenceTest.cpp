// Reduced motion comes from the desktop portal's "enable-animations", over a
// real D-Bus session bus with a stand-in portal.
#include "KirunKit/design/MotionPreference.h"

#include "Wait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

// Tests run side by side on one session bus: each process's stand-in portal
// takes a name of its own.
QString portalName(const char* what)
{
    return QStringLiteral("org.kirun.test.portal.%1.p%2")
        .arg(QString::fromUtf8(what))
        .arg(QCoreApplication::applicationPid());
}
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

// Answers Read like the real portal: the value inside a variant inside a
// variant.
class FakeSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariant enableAnimations = false;
    int reads = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        ++reads;
        if (group != QStringLiteral("org.gnome.desktop.interface") || key != QStringLiteral("enable-animations"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(enableAnimations)));
    }

Q_SIGNALS:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

namespace {

using kirun::design::MotionPreference;
using kirun::test::waitUntil;

struct PortalOnBus
{
    QDBusConnection connection
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal"));
    FakeSettingsPortal portal;

    QString service = portalName("settings");

    bool start()
    {
        return connection.isConnected() && connection.registerService(service)
            && connection.registerObject(
                portalPath, &portal, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    }
    ~PortalOnBus()
    {
        connection.unregisterObject(portalPath);
        connection.unregisterService(service);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }
};

TEST(MotionPreference, FollowsThePortalsAnimationSetting)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    PortalOnBus bus;
    ASSERT_TRUE(bus.start());

    MotionPreference preference(QDBusConnection::sessionBus(), bus.service);
    EXPECT_FALSE(preference.reduceMotion()); // animate until the portal answers
    ASSERT_TRUE(waitUntil([&] { return preference.answered(); }));
    EXPECT_TRUE(preference.reduceMotion());
    EXPECT_EQ(bus.portal.reads, 1);

    int changes = 0;
    QObject::connect(&preference, &MotionPreference::reduceMotionChanged, [&] { ++changes; });
    const auto announce = [&](const QString& group, const QString& key, const QVariant& value) {
        QDBusMessage signal = QDBusMessage::createSignal(
            portalPath, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        bus.connection.send(signal);
    };
    const QString group = QStringLiteral("org.gnome.desktop.interface");
    // Other settings, and a value that is no Boolean, change nothing.
    announce(group, QStringLiteral("color-scheme"), true);
    announce(group, QStringLiteral("enable-animations"), QStringLiteral("yes"));
    announce(group, QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(waitUntil([&] { return !preference.reduceMotion(); }));
    EXPECT_EQ(changes, 1);
    announce(group, QStringLiteral("enable-animations"), true); // the same value again: no notification
    announce(group, QStringLiteral("enable-animations"), false);
    ASSERT_TRUE(waitUntil([&] { return preference.reduceMotion(); }));
    EXPECT_EQ(changes, 2);
}

TEST(MotionPreference, AnimatesWhenNoPortalAnswers)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    MotionPreference preference(QDBusConnection::sessionBus(), portalName("absent"));
    kirun::test::spin(std::chrono::milliseconds(300));
    EXPECT_FALSE(preference.reduceMotion());
    EXPECT_FALSE(preference.answered());

    // Without any bus at all, too.
    MotionPreference detached(QDBusConnection(QStringLiteral("no-such-connection")));
    EXPECT_FALSE(detached.reduceMotion());
}

} // namespace

#include "MotionPreferenceTest.moc"
