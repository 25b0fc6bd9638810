#include "app/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <array>

namespace kirun::app {

namespace {

struct BundledFont
{
    const char* file;
    bool firstScreen;
};

// Every file under ":/fonts", named rather than listed: a name filter on the
// folder would compile a regular expression (and load its JIT) at start. The
// first-screen ones are stored apart from the others (KIRUN/CMakeLists.txt
// lists the same two groups). The welcome screen draws its lockup in
// ExtraBold and its symbols in the icon font: a desktop copy standing in
// for either until the later ones come would be read from disk (the icon
// font as WOFF2, unpacked whole), and where the desktop has none the
// lockup, painted once, would keep a synthesised bold.
constexpr std::array bundledFonts { BundledFont { "Manrope-ExtraLight.ttf", false },
    BundledFont { "Manrope-Light.ttf", false }, BundledFont { "Manrope-Regular.ttf", true },
    BundledFont { "Manrope-Medium.ttf", true }, BundledFont { "Manrope-SemiBold.ttf", true },
    BundledFont { "Manrope-Bold.ttf", true }, BundledFont { "Manrope-ExtraBold.ttf", true },
    BundledFont { "MaterialIcons-Regular.ttf", true } };

bool addFont(const char* file)
{
    // The files are stored uncompressed: the font is read where it lies, and
    // only the pages of the weights in use are ever read.
    const QResource resource(QStringLiteral(":/fonts/") + QLatin1String(file));
    if (!resource.isValid())
        return false;
    const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()))
        : resource.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

bool addFonts(bool firstScreen)
{
    bool allLoaded = true;
    for (const BundledFont& font : bundledFonts) {
        if (font.firstScreen == firstScreen && !addFont(font.file))
            allLoaded = false;
    }
    return allLoaded;
}

} // namespace

bool loadFirstScreenFonts()
{
    // The desktop's fonts are listed first: Qt lists them when a font is
    // first looked for, and a desktop font listed after ours would take the
    // place of the bundled one of the same family and style (the desktop's
    // icon font as WOFF2, which is unpacked whole each time the app starts).
    QFontDatabase::families();
    const bool allLoaded = addFonts(true);

    QFont font(QStringLiteral("Manrope"));
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
    return allLoaded;
}

bool loadLaterFonts()
{
    return addFonts(false);
}

bool loadFonts()
{
    const bool first = loadFirstScreenFonts();
    return loadLaterFonts() && first;
}

} // namespace kirun::app
