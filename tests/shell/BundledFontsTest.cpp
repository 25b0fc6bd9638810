// Every font the app carries is registered at its start (the test programs'
// start does the same): a file left out would be drawn with the desktop's
// copy where it has one (read from disk, the icon font as WOFF2) and not at
// all where it has none.
#include <QDir>
#include <QFontDatabase>
#include <QRawFont>
#include <QResource>

#include <gtest/gtest.h>

namespace {

// The family of each font registered as the application's own, one entry
// per font (the Manrope weights share theirs).
QStringList applicationFonts()
{
    QStringList fonts;
    // Application fonts are numbered from 0 in the order they were added.
    for (int id = 0;; ++id) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            return fonts;
        fonts.append(families.constFirst());
    }
}

TEST(BundledFonts, EveryFileTheAppCarriesIsRegistered)
{
    const QDir fonts(QStringLiteral(":/fonts"));
    const QStringList files = fonts.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());

    const QStringList registered = applicationFonts();
    EXPECT_GE(registered.size(), files.size());
    for (const QString& file : files) {
        const QResource resource(fonts.filePath(file));
        const QRawFont font(resource.uncompressedData(), 12);
        ASSERT_TRUE(font.isValid()) << file.toStdString();
        EXPECT_TRUE(registered.contains(font.familyName()))
            << file.toStdString() << " (" << font.familyName().toStdString() << ") is not registered";
    }
    // The symbols the screens draw come from the bundled icon font.
    EXPECT_TRUE(registered.contains(QStringLiteral("Material Icons")));
}

} // namespace
