#pragma once

#include <QString>

class QQmlEngine;

namespace kirun::test {

// Switches the interface language for texts built in code and, through the
// engine (when there is one), for the qsTr/qsTranslate texts it shows.
void useInterfaceLanguage(const QString& localeID, QQmlEngine* engine);

} // namespace kirun::test
