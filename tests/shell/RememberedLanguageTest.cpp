// The interface language the app was last shown in comes back at the next
// start, before anyone signs in.
#include "app/ShellLanguage.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kirun::app::ShellLanguage;
using namespace Qt::StringLiterals;

// The preference lives in settings of this test's own: tests running
// alongside start in the device's language.
class RememberedLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }

    QTemporaryDir settingsDir;
};

TEST_F(RememberedLanguage, StandsForTheDeviceLanguageFromTheNextStart)
{
    ShellLanguage firstStart;
    const QString system = firstStart.choose({}, false, {});
    firstStart.remember(u"de"_s);
    // Only from the next start, as a changed system language would be.
    EXPECT_EQ(firstStart.choose({}, false, {}), system);

    ShellLanguage nextStart;
    EXPECT_EQ(nextStart.choose({}, false, {}), u"de"_s); // signed-out and "No connection" screens
    // The account's and the welcome screen's choices still come first.
    EXPECT_EQ(nextStart.choose(u"fr"_s, true, {}), u"fr"_s);
    EXPECT_EQ(nextStart.choose({}, false, u"ja"_s), u"ja"_s);
    // Not onboarded: the account's language does not count yet.
    EXPECT_EQ(nextStart.choose(u"fr"_s, false, {}), u"de"_s);
}

TEST_F(RememberedLanguage, AnUnshippedOrEmptyPreferenceFallsBackToTheSystem)
{
    const QString system = ShellLanguage().choose({}, false, {});
    ShellLanguage().remember(u"xx"_s);
    EXPECT_EQ(ShellLanguage().choose({}, false, {}), u"en"_s);
    QSettings().setValue(QString::fromLatin1(ShellLanguage::preferenceKey), QStringList {});
    EXPECT_EQ(ShellLanguage().choose({}, false, {}), system);
}

} // namespace
