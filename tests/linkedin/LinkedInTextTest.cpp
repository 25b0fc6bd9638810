// The problem line's texts follow the interface language, which differs
// from the system's here; a service message is shown as it came.
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/linkedin/LinkedInProblem.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using Kind = LinkedInProblem::Kind;

namespace {

// Checks that a LinkedInProblem gives its text in the language set in InterfaceLocale at the time
// of the call. That language is shared by the whole process, so SetUp keeps the one in force and
// TearDown puts it back, also after a failed assertion. The test builds the problems first and
// then asks each for its text under Arabic and under English.
class LinkedInText : public testing::Test
{
protected:
    void SetUp() override { before = interfaceLocaleID(); }
    void TearDown() override { InterfaceLocale::instance().setLocaleID(before); }
    QString before;
};

TEST_F(LinkedInText, ProblemTextsSpeakTheInterfaceLanguage)
{
    // On an Arabic system a text taken from the system's language would pass the Arabic half, so
    // the test stops there.
    ASSERT_NE(QLocale::system().language(), QLocale::Arabic);
    const struct
    {
        // A failure with a null message reads as a missing connection; one with a message shows
        // that message in both languages.
        LinkedInProblem problem;
        QString english;
        QString arabic;
    } cases[] = {
        { LinkedInProblem::of(Kind::notAnExport),
            u"This is not LinkedIn's export. Choose the archive LinkedIn sent, or Connections.csv from it."_s,
            u"هذا ليس ملف التصدير من LinkedIn. اختر الأرشيف الذي أرسله LinkedIn أو الملف Connections.csv منه."_s },
        { LinkedInProblem::of(Kind::noContactsYet),
            u"This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: "
            "choose that archive."_s,
            u"لا يحتوي أرشيف LinkedIn هذا على جهات اتصال بعد. يرسلها LinkedIn في رسالة ثانية، عادةً خلال يوم: اختر ذلك "
            "الأرشيف."_s },
        { LinkedInProblem::of(Kind::tooBig),
            u"The archive is too big. Open it in Files and choose Connections.csv from it."_s,
            u"الأرشيف كبير جدًا. افتحه في «الملفات» واختر منه الملف Connections.csv."_s },
        { LinkedInProblem::of(Kind::tooManyImports), u"Too many uploads today. Try again tomorrow."_s,
            u"عمليات رفع كثيرة جدًا اليوم. حاول مجددًا غدًا."_s },
        { LinkedInProblem::failed(QString()), u"No connection. Check the internet and try again."_s,
            u"لا يوجد اتصال. تحقق من الإنترنت وحاول مرة أخرى."_s },
        // The service's own words, never looked up, even when they are a key.
        { LinkedInProblem::failed(u"Import failed, try later"_s), u"Import failed, try later"_s,
            u"Import failed, try later"_s },
        { LinkedInProblem::failed(u"Too many uploads today. Try again tomorrow."_s),
            u"Too many uploads today. Try again tomorrow."_s, u"Too many uploads today. Try again tomorrow."_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        // The switch comes after the problem was built, so a translation fixed at construction
        // would fail one of the two checks.
        InterfaceLocale::instance().setLocaleID(u"ar"_s);
        EXPECT_EQ(c.problem.text(), c.arabic);
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        EXPECT_EQ(c.problem.text(), c.english);
    }
}

} // namespace
