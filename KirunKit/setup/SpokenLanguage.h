#pragma once

#include <QString>

namespace kirun::SpokenLanguage {

// The language `code` named in `locale` so that the name reads after
// "speaks": Russian and Ukrainian need the adverb phrase ("по-английски",
// "англійською") rather than the adjective; other locales keep the name as
// the locale writes it. A code the locale cannot name comes back unchanged.
// Pure; safe from any thread.
QString name(const QString& code, const QString& locale);

} // namespace kirun::SpokenLanguage
