// The welcome screen's language label.
#include "KirunKit/welcome/WelcomeLanguage.h"

#include <gtest/gtest.h>

namespace {

// A region or script after the language does not prevent a match, whether joined by "_" or "-"; an
// empty locale and "C" give English.
TEST(WelcomeLanguage, NamesTheLanguageInEffectOrEnglish)
{
    const struct
    {
        const char* locale;
        const char* label;
    } cases[] = {
        { "en", "English" },
        { "de_CH", "Deutsch" },
        { "pt-BR", "Português" },
        { "zh_Hans_CN", "中文" },
        { "ar", "العربية" },
        { "nl_NL", "English" }, // not one of the twelve
        { "", "English" },
        { "C", "English" },
    };
    // A mismatch does not stop the loop, so the streamed locale tells which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(kirun::WelcomeLanguage::label(QString::fromUtf8(c.locale)), QString::fromUtf8(c.label)) << c.locale;
}

} // namespace
