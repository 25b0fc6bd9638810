#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

class QQuickItem;
class QQuickWindow;

namespace kirun::test {

// Where review pictures go: $KIRUN_SCREENS_DIR, else build/screens.
QString screensDir();

// Writes the window's current frame to <screensDir>/<name>.png and returns the
// picture (null when nothing could be grabbed).
QImage saveScreen(QQuickWindow& window, const QString& name);

// Shows the window and waits (up to 20 s) for its first frame; false when
// none came. Nothing is left listening to later frames.
bool showAndWaitForFrame(QQuickWindow& window);

// Clicks `item` at `at` (its own coordinates; its middle when not given)
// once that point lies inside the window: a card just opened is placed by a
// later layout pass, and a click sent before lands outside. False when the
// point stayed outside for 10 s.
bool clickWhenPlaced(QQuickWindow& window, QQuickItem* item, std::optional<QPointF> at = std::nullopt);

// Loads a QML component (a Window or an Item) offscreen at the given size,
// waits for its first frame and writes it as <name>.png. Returns the picture.
QImage renderQml(const QUrl& source, const QSize& size, const QString& name);

// The same helper for Qt Quick Test: `screens.path("name")` gives the file
// to pass to grabToImage's saveToFile.
class ScreensHelper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString path(const QString& name) const;
};

} // namespace kirun::test
