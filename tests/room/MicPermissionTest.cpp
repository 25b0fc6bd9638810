// The microphone permission: a microphone must exist; inside a Flatpak the
// desktop portal is asked, and no portal is a refusal.
#include "KIRUN/room/SystemMicPermission.h"
#include "Wait.h"

#include <QDBusConnection>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

QCoro::Task<> ask(room::SystemMicPermission* permission, std::optional<bool>* answer)
{
    *answer = co_await permission->request();
}

bool answerOf(room::SystemMicPermission& permission)
{
    std::optional<bool> answer;
    auto task = ask(&permission, &answer);
    EXPECT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
}

TEST(SystemMicPermission, WithoutASandboxAMicrophoneMustExist)
{
    room::SystemMicPermission permission(u"/nonexistent/.flatpak-info"_s, QDBusConnection::sessionBus());
    EXPECT_EQ(answerOf(permission), room::SystemMicPermission::hasMicrophone());
}

TEST(SystemMicPermission, InASandboxWithoutAPortalItIsRefused)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    QTemporaryFile marker;
    ASSERT_TRUE(marker.open());

    room::SystemMicPermission permission(marker.fileName(), bus);
    EXPECT_FALSE(answerOf(permission)); // no portal on the bus
}

} // namespace
