#pragma once

// A Qt Quick scene for the view tests: a QML file of the test's own made in
// an offscreen window over the app's QML modules, and the items in it found
// by their objectName.
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace kirun::test {

// The first item of that name in the visual tree below `root` (`root`
// included), depth first. Only items in the scene count: one being replaced
// is gone from it at once, while it may live on as a QObject child.
QQuickItem* findItem(QObject* root, QStringView name);

// The first object of that name among `root`'s QObject children and its
// visual children (`root` included): list delegates, popups and non-visual
// objects too, which are not always both.
QObject* findObject(QObject* root, QStringView name);

// Every item of that name in the visual tree below `root`, in scene order.
QList<QQuickItem*> findAllItems(QObject* root, QStringView name);
// The same, only the visible ones (a card that faded out may linger).
QList<QQuickItem*> findAllVisible(QObject* root, QStringView name);

// What a check needs to be there: a missing object fails the test with its
// name (the test body reports the exception) rather than crashing it.
class MissingObject : public std::runtime_error
{
public:
    explicit MissingObject(QStringView name);
};
QQuickItem& needItem(QObject* root, QStringView name);
QObject& needObject(QObject* root, QStringView name);

// Whether the item is there and visible. Qt Quick's visibility is the
// effective one: an item under a hidden ancestor is not visible.
bool shown(const QObject* object);

// The object's "text" property; empty when there is no object.
QString textOf(const QObject* object);

// Emits the button's clicked() signal, as its handler would see a click,
// without a pointer event (so wherever the button is laid out).
void sendClicked(QObject* button);

// A left click in the middle of the item, sent to its window; fails the
// test when there is no item.
void mouseClick(QQuickItem* item);

// The scene: one engine with the app's QML modules, the test's root object
// and its window. A test fixture keeps one and shows its files in it.
class Scene
{
public:
    // The size of a window that takes the root item's own size.
    static constexpr QSize rootItemSize {};

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Switches the interface language (and so the texts a new root shows).
    void useLanguage(const QString& localeID);

    // Makes the QML file's root with these initial properties, puts it into
    // a new window of `size` (rootItemSize: the root item's own) and waits
    // for the first frame. The window and root shown before go first. Fails
    // the test and returns null when the file cannot be made.
    QObject* show(const QUrl& source, const QVariantMap& properties, QSize size);
    // The same for QML text of the test's own (`url` names it for errors).
    QObject* showData(const QByteArray& qml, const QVariantMap& properties, QSize size, const QUrl& url = {});
    // Drops the window and the root.
    void close();

    // Waits `settle` for late layout and images, then writes the window as
    // <screensDir>/<name>.png and returns the picture (null when nothing
    // could be grabbed).
    QImage picture(const QString& name, std::chrono::milliseconds settle);

    // A file of the test sources (KIRUN_TEST_SOURCE_DIR) as a URL.
    static QUrl sourceFile(const char* path);

    QQmlEngine& engine() { return m_engine; }
    QObject* root() const { return m_root.get(); }
    QQuickWindow* window() const { return m_window.get(); }

    // Items by name in the window's visual tree, popups (the overlay)
    // included; see findItem.
    QQuickItem* item(QStringView name) const;
    QQuickItem& need(QStringView name) const;
    QList<QQuickItem*> allVisible(QStringView name) const;
    bool shown(QStringView name) const { return test::shown(item(name)); }
    QString textOf(QStringView name) const { return test::textOf(item(name)); }
    // A mouse click on the first visible item of that name (a card that
    // faded out may linger before the one shown), else on the first one.
    void clickVisible(QStringView name) const;

private:
    QObject* make(QSize size, const QVariantMap& properties);

    QQmlEngine m_engine;
    std::unique_ptr<QQmlComponent> m_component;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;
};

} // namespace kirun::test
