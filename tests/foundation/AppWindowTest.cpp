// The app's window as it opens: size, minimum size, the app's type.
#include "Screens.h"
#include "Wait.h"

#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

TEST(AppWindow, OpensAtItsDefaultAndMinimumSizeWithManrope)
{
    // The font is looked up before the engine exists, so it must already be registered without
    // help from the QML.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Manrope")));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kirun/qml/Main.qml")));
    // A QML file that fails to load leaves the list of root objects empty, and taking the first
    // element of an empty list is undefined.
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->size(), QSize(1180, 800));
    EXPECT_EQ(window->minimumSize(), QSize(900, 640));

    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    // Waits for a frame to be shown, so that the picture is not taken of a window that has yet to
    // draw.
    ASSERT_TRUE(kirun::test::waitUntil([&] { return drawn; }));
    const QImage picture = kirun::test::saveScreen(*window, QStringLiteral("app-window"));
    EXPECT_FALSE(picture.isNull());
}

} // namespace
