/*
 * Sets the shared locale before retranslating, so the QML texts the engine refreshes already use
 * it.
 */
#include "InterfaceLanguage.h"

#include "KirunKit/design/InterfaceLocale.h"

#include <QQmlEngine>

namespace kirun::test {

void useInterfaceLanguage(const QString& localeID, QQmlEngine* engine)
{
    InterfaceLocale::instance().setLocaleID(localeID);
    if (engine)
        engine->retranslate();
}

} // namespace kirun::test
