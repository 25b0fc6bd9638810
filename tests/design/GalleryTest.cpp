// Photographs the design system's gallery for review: the desktop look, the
// snapshot look ("KIRUN_SNAPSHOT", run as its own ctest), right-to-left
// Arabic, and a modal card open over the page. The pictures land in
// build/*/screens/ as gallery-*.png.
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/design/Snapshot.h"
#include "Screens.h"
#include "Wait.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the gallery with the given properties, waits until it has drawn and
// writes <name>.png. Returns the picture.
QImage photograph(const QVariantMap& properties, const QString& name)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Kirun/Design/Gallery.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(properties));
    if (!root) {
        ADD_FAILURE() << component.errorString().toStdString();
        return {};
    }
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (!item) {
        ADD_FAILURE() << "the gallery is not an item";
        return {};
    }
    QQuickWindow window;
    item->setParentItem(window.contentItem());
    const QSize size(static_cast<int>(item->implicitWidth()), static_cast<int>(item->implicitHeight()));
    item->setSize(size);
    window.resize(size);
    EXPECT_TRUE(kirun::test::showAndWaitForFrame(window));
    // Let images, canvases and the modal's fade settle.
    kirun::test::spin(std::chrono::milliseconds(400));
    return kirun::test::saveScreen(window, name);
}

class Gallery : public ::testing::Test
{
protected:
    void TearDown() override { kirun::InterfaceLocale::instance().setLocaleID(QStringLiteral("en")); }
};

TEST_F(Gallery, DesktopLook)
{
    if (kirun::design::isSnapshot())
        GTEST_SKIP() << "photographed by the normal run";
    kirun::InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
    const QImage picture = photograph({}, QStringLiteral("gallery-normal"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1280, 1120));
}

TEST_F(Gallery, RightToLeftArabic)
{
    if (kirun::design::isSnapshot())
        GTEST_SKIP() << "photographed by the normal run";
    kirun::InterfaceLocale::instance().setLocaleID(QStringLiteral("ar"));
    const QImage picture = photograph({ { QStringLiteral("rightToLeft"), true } }, QStringLiteral("gallery-arabic"));
    EXPECT_FALSE(picture.isNull());
}

TEST_F(Gallery, ModalCard)
{
    if (kirun::design::isSnapshot())
        GTEST_SKIP() << "photographed by the normal run";
    kirun::InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
    const QImage picture = photograph({ { QStringLiteral("showModal"), true } }, QStringLiteral("gallery-modal"));
    ASSERT_FALSE(picture.isNull());
    // The backdrop dims the page: a corner far from the card is darker than white.
    EXPECT_LT(qGray(picture.pixel(4, 4)), 240);
}

TEST_F(Gallery, SnapshotLook)
{
    if (!kirun::design::isSnapshot())
        GTEST_SKIP() << "runs with KIRUN_SNAPSHOT set (ctest design_gallery_snapshot)";
    // Present with an empty value counts as on.
    EXPECT_TRUE(qEnvironmentVariableIsSet("KIRUN_SNAPSHOT"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("KIRUN_SNAPSHOT"));
    kirun::InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
    EXPECT_FALSE(photograph({}, QStringLiteral("gallery-snapshot")).isNull());
    const QImage card = photograph({ { QStringLiteral("showModal"), true } }, QStringLiteral("gallery-snapshot-modal"));
    ASSERT_FALSE(card.isNull());
    // The card stands on the plain white fill at 0.92 over the dimmed page.
    const QColor middle = card.pixelColor(card.width() / 2, card.height() / 2 - 120);
    EXPECT_GT(middle.lightness(), 235);
}

} // namespace
