/*
 * Checks the settings read from the environment: a text, a switch and a number. Each test changes
 * a variable and calls the reader straight away, several times in one process, so the readers must
 * look at the environment on each call and not keep an earlier answer. A guard created before the
 * first change restores the variable when the test ends.
 */
#include "KirunKit/core/InfoKeys.h"

#include <gtest/gtest.h>

namespace {

// Remembers whether the variable was set apart from its value, because qgetenv returns an empty
// array both for an unset and for an empty variable, and snapshot mode tells the two apart. The
// name is kept as a pointer, so it must outlive the guard.
class EnvGuard
{
public:
    explicit EnvGuard(const char* name)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    { }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(InfoKeys, EnvironmentOverridesAndIsTrimmedOfSpacesAndTabsOnly)
{
    EnvGuard guard(kirun::InfoKey::baseURL);
    // QString::trimmed would not do here, as it strips line breaks too.
    const struct
    {
        QByteArray value;
        QString expected;
    } cases[] = {
        { "https://example.test", QStringLiteral("https://example.test") },
        { " \thttps://example.test\t ", QStringLiteral("https://example.test") },
        { "\nhttps://example.test\n", QStringLiteral("\nhttps://example.test\n") },
        { "   ", QString() },
        { "", QString() },
    };
    for (const auto& c : cases) {
        qputenv(kirun::InfoKey::baseURL, c.value);
        EXPECT_EQ(kirun::infoString(kirun::InfoKey::baseURL), c.expected) << c.value.constData();
    }
}

TEST(InfoKeys, SnapshotModeIsPresenceOfTheVariable)
{
    EnvGuard guard("KIRUN_SNAPSHOT");
    qunsetenv("KIRUN_SNAPSHOT");
    EXPECT_FALSE(kirun::snapshotMode());
    qputenv("KIRUN_SNAPSHOT", "");
    EXPECT_TRUE(kirun::snapshotMode());
}

TEST(InfoKeys, DevSettingsTabIsAStrictDecimal)
{
    EnvGuard guard("KIRUN_DEV_SETTINGS");
    // Zero stands for unset and for unreadable alike. An optional sign and decimal digits are
    // accepted, so "03" is 3 and not octal, while a leading space, a lone "+" or a hexadecimal
    // prefix gives 0. The 20-digit value does not fit into qint64 and gives 0 instead of wrapping
    // or being clamped.
    const struct
    {
        const char* value; // nullptr: unset
        qint64 expected;
    } cases[] = {
        { nullptr, 0 },
        { "", 0 },
        { "abc", 0 },
        { " 2", 0 },
        { "99999999999999999999", 0 },
        { "2", 2 },
        { "+3", 3 },
        { "03", 3 },
        { "-1", -1 },
        { "7", 7 },
        { "+", 0 },
        { "0x1", 0 },
    };
    for (const auto& c : cases) {
        if (c.value)
            qputenv("KIRUN_DEV_SETTINGS", c.value);
        else
            qunsetenv("KIRUN_DEV_SETTINGS");
        EXPECT_EQ(kirun::devSettingsTab(), c.expected) << (c.value ? c.value : "(unset)");
    }
}

} // namespace
