// The service address the app starts with, from the configured text.
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/core/InfoKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(BaseURL, ConfiguredAddressOrTheBuiltInOrigin)
{
    const QUrl builtIn = kirun::Catalog::defaultBaseURL();
    ASSERT_TRUE(builtIn.isValid());
    const struct
    {
        QByteArray env; // null: the variable is not set
        QUrl expected;
    } cases[] = {
        { QByteArray(), builtIn },
        { "", builtIn },
        { "   \t ", builtIn },
        { "https://svc.example", QUrl(QStringLiteral("https://svc.example")) },
        { " \thttps://svc.example/api\t ", QUrl(QStringLiteral("https://svc.example/api")) },
        { "http://127.0.0.1:8123", QUrl(QStringLiteral("http://127.0.0.1:8123")) },
        // Tokens never cross a network in the clear.
        { "http://svc.example", builtIn },
        // Line breaks are not trimmed, and an address holding one is unusable.
        { "https://svc.example\n", builtIn },
        { "svc.example", builtIn },
        { "/relative/path", builtIn },
        { "ftp://svc.example", builtIn },
        { "https://", builtIn },
        { "https://exa mple.test", builtIn },
    };
    const bool had = qEnvironmentVariableIsSet(kirun::InfoKey::baseURL);
    const QByteArray old = qgetenv(kirun::InfoKey::baseURL);
    for (const auto& c : cases) {
        if (c.env.isNull())
            qunsetenv(kirun::InfoKey::baseURL);
        else
            qputenv(kirun::InfoKey::baseURL, c.env);
        // With the variable unset the build's own setting applies, which is
        // empty in test builds.
        EXPECT_EQ(kirun::serviceBaseURL(kirun::infoString(kirun::InfoKey::baseURL)), c.expected) << c.env.constData();
    }
    if (had)
        qputenv(kirun::InfoKey::baseURL, old);
    else
        qunsetenv(kirun::InfoKey::baseURL);
}

} // namespace
