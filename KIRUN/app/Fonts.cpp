#include "app/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace kirun::app {

bool loadFonts()
{
    // The desktop's fonts are listed first: Qt lists them when a font is
    // first looked for, and a desktop font listed after ours would take the
    // place of the bundled one of the same family and style (the desktop's
    // icon font as WOFF2, which is unpacked whole each time the app starts).
    QFontDatabase::families();
    bool allLoaded = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    const QStringList files = fonts.entryList({ QStringLiteral("*.ttf") }, QDir::Files);
    for (const QString& file : files) {
        // The files are stored uncompressed: the font is read where it lies.
        const QResource resource(fonts.filePath(file));
        const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()))
            : resource.uncompressedData();
        if (QFontDatabase::addApplicationFontFromData(data) < 0)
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
