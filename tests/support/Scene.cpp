/*
 * Finds named items in a Qt Quick tree and keeps one window around a test's QML root. Both ways of
 * showing call close(), load a component with the scene's one engine and hand over to make(),
 * which creates the root, hangs it into a new window and waits for a frame. The scene's lookups
 * start from that window, so they find nothing until something is shown.
 */
#include "Scene.h"

#include "InterfaceLanguage.h"
#include "Screens.h"
#include "Wait.h"

#include <QTest>

#include <gtest/gtest.h>

namespace kirun::test {

namespace {

// A parent comes before its children, and siblings follow childItems() order. An item that does
// not match is still descended into.
void collect(QQuickItem* item, QStringView name, bool visibleOnly, QList<QQuickItem*>& found)
{
    if (item->objectName() == name && (!visibleOnly || item->isVisible()))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, name, visibleOnly, found);
}

} // namespace

QQuickItem* findItem(QObject* root, QStringView name)
{
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QObject* findObject(QObject* root, QStringView name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    if (QObject* found = root->findChild<QObject*>(name.toString()))
        return found;
    // findChild has already searched the whole QObject tree; this reaches items whose visual
    // parent is not their QObject parent, such as list delegates.
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (QObject* found = findObject(child, name))
                return found;
        }
    }
    return nullptr;
}

QList<QQuickItem*> findAllItems(QObject* root, QStringView name)
{
    QList<QQuickItem*> found;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        collect(item, name, false, found);
    return found;
}

QList<QQuickItem*> findAllVisible(QObject* root, QStringView name)
{
    QList<QQuickItem*> found;
    if (auto* item = qobject_cast<QQuickItem*>(root))
        collect(item, name, true, found);
    return found;
}

MissingObject::MissingObject(QStringView name)
    : std::runtime_error("nothing named \"" + name.toString().toStdString() + "\" in the scene")
{ }

QQuickItem& needItem(QObject* root, QStringView name)
{
    if (QQuickItem* found = findItem(root, name))
        return *found;
    throw MissingObject(name);
}

QObject& needObject(QObject* root, QStringView name)
{
    if (QObject* found = findObject(root, name))
        return *found;
    throw MissingObject(name);
}

bool shown(const QObject* object)
{
    const auto* item = qobject_cast<const QQuickItem*>(object);
    return item && item->isVisible();
}

QString textOf(const QObject* object)
{
    return object ? object->property("text").toString() : QString();
}

// The match is on a signal without parameters, such as a Button's; the clicked of a MouseArea
// carries an event and does not fit.
void sendClicked(QObject* button)
{
    QMetaObject::invokeMethod(button, "clicked");
}

// An unscaled 100 by 40 item at (10, 20) in the scene is clicked at (60, 40). The asserts return
// from this function alone, so the caller goes on after a failure.
void mouseClick(QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->window(), nullptr);
    QTest::mouseClick(
        item->window(), Qt::LeftButton, {}, item->mapToScene({ item->width() / 2, item->height() / 2 }).toPoint());
}

Scene::Scene()
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

Scene::~Scene()
{
    close();
}

void Scene::useLanguage(const QString& localeID)
{
    useInterfaceLanguage(localeID, &m_engine);
}

QObject* Scene::show(const QUrl& source, const QVariantMap& properties, QSize size)
{
    close();
    m_component = std::make_unique<QQmlComponent>(&m_engine, source);
    return make(size, properties);
}

QObject* Scene::showData(const QByteArray& qml, const QVariantMap& properties, QSize size, const QUrl& url)
{
    close();
    m_component = std::make_unique<QQmlComponent>(&m_engine);
    m_component->setData(qml, url);
    return make(size, properties);
}

QObject* Scene::make(QSize size, const QVariantMap& properties)
{
    if (!m_component->isReady()) {
        ADD_FAILURE() << m_component->errorString().toStdString();
        return nullptr;
    }
    m_root.reset(m_component->createWithInitialProperties(properties));
    auto* item = qobject_cast<QQuickItem*>(m_root.get());
    if (!item) {
        ADD_FAILURE() << "no item made: " << m_component->errorString().toStdString();
        m_root.reset();
        return nullptr;
    }
    m_window = std::make_unique<QQuickWindow>();
    item->setParentItem(m_window->contentItem());
    // rootItemSize is a default QSize, (-1, -1), which counts as empty and selects the item's own
    // size, cut to whole pixels. Only the window is resized here; the root item keeps its size
    // unless its QML binds it.
    m_window->resize(size.isEmpty() ? QSize(int(item->width()), int(item->height())) : size);
    EXPECT_TRUE(showAndWaitForFrame(*m_window)) << "no first frame";
    return m_root.get();
}

void Scene::close()
{
    // setParentItem gave the window no ownership, so m_root deletes the root, and does so while
    // its window and component still exist.
    m_root.reset();
    m_window.reset();
    m_component.reset();
}

QImage Scene::picture(const QString& name, std::chrono::milliseconds settle)
{
    spin(settle);
    return m_window ? saveScreen(*m_window, name) : QImage();
}

QUrl Scene::sourceFile(const char* path)
{
    return QUrl::fromLocalFile(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/") + QString::fromUtf8(path));
}

QQuickItem* Scene::item(QStringView name) const
{
    // Starts at the content item rather than at m_root, because an open popup hangs on the overlay
    // beside the root.
    return m_window ? findItem(m_window->contentItem(), name) : nullptr;
}

QQuickItem& Scene::need(QStringView name) const
{
    if (QQuickItem* found = item(name))
        return *found;
    throw MissingObject(name);
}

QList<QQuickItem*> Scene::allVisible(QStringView name) const
{
    return m_window ? findAllVisible(m_window->contentItem(), name) : QList<QQuickItem*>();
}

void Scene::clickVisible(QStringView name) const
{
    const QList<QQuickItem*> visible = allVisible(name);
    // With no visible match the first hidden one is clicked; with no match at all the null item
    // fails the test in mouseClick().
    mouseClick(visible.isEmpty() ? item(name) : visible.first());
}

} // namespace kirun::test
