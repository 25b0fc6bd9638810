// Every font the app carries is registered at its start (the test programs'
// start does the same): a file left out would be drawn with the desktop's
// copy where it has one (read from disk, the icon font as WOFF2) and not at
// all where it has none.
#include <QDir>
#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The families of the fonts registered as the application's own.
QSet<QString> applicationFamilies(int& registered)
{
    QSet<QString> families;
    registered = 0;
    // Application fonts are numbered from 0 in the order they were added.
    for (int id = 0;; ++id) {
        const QStringList ofId = QFontDatabase::applicationFontFamilies(id);
        if (ofId.isEmpty())
            break;
        ++registered;
        for (const QString& family : ofId)
            families.insert(family);
    }
    return families;
}

TEST(BundledFonts, EveryFileTheAppCarriesIsRegistered)
{
    const QDir fonts(QStringLiteral(":/fonts"));
    const QStringList files = fonts.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());

    int registered = 0;
    const QSet<QString> families = applicationFamilies(registered);
    EXPECT_GE(registered, files.size());
    for (const QString& file : files) {
        const QResource resource(fonts.filePath(file));
        const QRawFont font(resource.uncompressedData(), 12);
        ASSERT_TRUE(font.isValid()) << file.toStdString();
        EXPECT_TRUE(families.contains(font.familyName()))
            << file.toStdString() << " (" << font.familyName().toStdString() << ") is not registered";
    }
    // The symbols the screens draw come from the bundled icon font.
    EXPECT_TRUE(families.contains(QStringLiteral("Material Icons")));
}

} // namespace
