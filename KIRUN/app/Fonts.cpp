#include "app/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kirun::app {

bool loadFonts()
{
    bool allLoaded = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    const QStringList files = fonts.entryList({ QStringLiteral("*.ttf") }, QDir::Files);
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0)
            allLoaded = false;
    }
    if (files.isEmpty())
        allLoaded = false;

    QFont font(QStringLiteral("Manrope"));
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
    return allLoaded;
}

} // namespace kirun::app
