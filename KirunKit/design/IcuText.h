#pragma once

#include <QString>
#include <QStringView>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <optional>

// Texts and locales handed between Qt and ICU.
namespace kirun::IcuText {

QString fromIcu(const icu::UnicodeString& text);
icu::UnicodeString toIcu(QStringView text);
// The ICU locale of an identifier such as "en", "pt-BR" or "zh_Hans"; none
// when ICU cannot read it.
std::optional<icu::Locale> locale(const QString& localeID);

} // namespace kirun::IcuText
