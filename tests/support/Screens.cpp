/*
 * Shows QML windows offscreen and stores what they draw as PNG files. renderQml() takes a
 * component through the whole path: load, show, wait for a frame, then saveScreen(), which grabs
 * the window and writes to the folder that screensDir() creates when needed.
 */
#include "Screens.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace kirun::test {

QString screensDir()
{
    QString dir = qEnvironmentVariable("KIRUN_SCREENS_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(KIRUN_SCREENS_DEFAULT_DIR);
    QDir().mkpath(dir);
    return dir;
}

QString ScreensHelper::path(const QString& name) const
{
    return QDir(screensDir()).filePath(name + QStringLiteral(".png"));
}

QImage saveScreen(QQuickWindow& window, const QString& name)
{
    const QImage picture = window.grabWindow();
    if (!picture.isNull())
        picture.save(ScreensHelper().path(name));
    return picture;
}

QImage renderQml(const QUrl& source, const QSize& size, const QString& name)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, source);
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        qWarning().noquote() << component.errorString();
        return {};
    }

    // Declared after root and so destroyed before it. The window does not own the item, which is
    // deleted once, by root.
    std::unique_ptr<QQuickWindow> ownWindow;
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (!item)
            return {};
        ownWindow = std::make_unique<QQuickWindow>();
        window = ownWindow.get();
        item->setParentItem(window->contentItem());
        item->setSize(size);
    }
    window->resize(size);
    showAndWaitForFrame(*window);
    return saveScreen(*window, name);
}

bool showAndWaitForFrame(QQuickWindow& window)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.show();
    // The spy exists before show(), and its count is checked first, because wait() only notices a
    // further frame and a still window may not draw one.
    return !swapped.isEmpty() || swapped.wait(20000);
}

bool clickWhenPlaced(QQuickWindow& window, QQuickItem* item, std::optional<QPointF> at)
{
    if (!item)
        return false;
    const auto point
        = [&] { return item->mapToScene(at.value_or(QPointF(item->width() / 2, item->height() / 2))).toPoint(); };
    // An 800 by 600 window accepts (0, 0) to (799, 599). This size is read once, while the point
    // is mapped afresh at each poll, as layout may move the item.
    const QRect inside(QPoint(0, 0), window.size());
    if (!QTest::qWaitFor([&] { return inside.contains(point()); }, 10000))
        return false;
    QTest::mouseClick(&window, Qt::LeftButton, {}, point());
    return true;
}

} // namespace kirun::test

#include "moc_Screens.cpp"
