// The microphone permission: a microphone must exist, which needs a sound
// server; inside a Flatpak the desktop portal is asked (a stand-in portal in
// a process of its own, on a bus of the test's own), and no portal is a refusal.
#include "KIRUN/room/SystemMicPermission.h"
#include "PrivateBusConfig.h"
#include "Wait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

QCoro::Task<> ask(room::SystemMicPermission* permission, std::optional<bool>* answer)
{
    *answer = co_await permission->request();
}

std::optional<bool> answerOf(room::SystemMicPermission& permission)
{
    std::optional<bool> answer;
    auto task = ask(&permission, &answer);
    EXPECT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    return answer;
}

// What the permission says in a process of its own with `environment`.
QString probe(const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KIRUN_MIC_PROBE), {});
    if (!process.waitForFinished(30000))
        return u"no answer"_s;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST(SystemMicPermission, OutsideASandboxAMicrophoneOfTheSoundServerIsNeeded)
{
    QTemporaryDir nowhere;
    QFile config(nowhere.filePath(u"client.conf"_s));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    QProcessEnvironment withoutServer = QProcessEnvironment::systemEnvironment();
    withoutServer.insert(u"PULSE_SERVER"_s, u"unix:"_s + nowhere.filePath(u"no-such-socket"_s));
    withoutServer.insert(u"PULSE_CLIENTCONFIG"_s, config.fileName());

    // The test session's sound server has a microphone.
    EXPECT_EQ(probe(QProcessEnvironment::systemEnvironment()), u"granted"_s);
    EXPECT_EQ(probe(withoutServer), u"refused"_s);
}

// A session bus of the test's own, so a portal of one test is never seen by
// another. It starts no service on demand: on a desktop with a real portal
// installed, "no portal" must still mean none answers.
class PrivateBus
{
public:
    PrivateBus()
    {
        QFile config(m_folder.filePath(u"bus.conf"_s));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(test::privateBusConfig(m_folder.path()));
            config.close();
        }
        m_daemon.start(
            u"dbus-daemon"_s, { u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s });
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(m_name);
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }
    QDBusConnection connection() { return QDBusConnection::connectToBus(m_address, m_name); }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    const QString m_name = u"kirun-test-private-bus"_s;
};

TEST(SystemMicPermission, InASandboxThePortalDecides)
{
    QTemporaryFile marker;
    ASSERT_TRUE(marker.open());
    const struct
    {
        const char* portal; // nullptr: no portal on the bus
        bool granted;
    } rows[] = { { "grant", true }, { "deny", false }, { nullptr, false } };
    for (const auto& row : rows) {
        const char* name = row.portal ? row.portal : "none";
        PrivateBus bus;
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        QProcess portal;
        if (row.portal) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.address());
            portal.setProcessEnvironment(environment);
            portal.start(QStringLiteral(KIRUN_STANDIN_PORTAL), { QString::fromUtf8(row.portal) });
            ASSERT_TRUE(portal.waitForReadyRead(10000)) << name << ": " << portal.readAllStandardError().toStdString();
        }
        QDBusConnection connection = bus.connection();
        ASSERT_TRUE(connection.isConnected()) << name;
        room::SystemMicPermission permission(marker.fileName(), connection);
        EXPECT_EQ(answerOf(permission), std::optional<bool>(row.granted)) << name;
        portal.kill();
        portal.waitForFinished();
    }
}

} // namespace
