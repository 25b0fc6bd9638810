#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace kirun {

// The language code of the device's locale ("de" for de_AT), or nothing
// when the locale names no language (the C locale). Not checked against the
// catalog: callers do that.
std::optional<QString> deviceLanguageCode(const QLocale& locale = QLocale::system());

} // namespace kirun
