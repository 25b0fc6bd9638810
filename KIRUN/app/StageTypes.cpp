/*
 * Lets QML drive a MacCover through properties. Changes to the item or the presented flag are
 * stored, announced and then passed to the cover by evaluate(), but nothing reaches it before the
 * element is complete. The cover calls back through the functions set in the constructor, to
 * obtain its screen component and to report close requests and dismissal.
 */
#include "app/StageTypes.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>

namespace kirun::app {

MacCoverObject::MacCoverObject(QObject* parent)
    : QObject(parent)
    , m_cover(std::make_unique<kirun::MacCover>())
{
    // The callbacks hold a guarded pointer, so one that outlives this object does nothing or
    // returns null.
    QPointer<MacCoverObject> self(this);
    m_cover->make = [self]() -> QObject* { return self ? self->makeScreen() : nullptr; };
    m_cover->close = [self] {
        if (self)
            Q_EMIT self->closeRequested();
    };
    m_cover->onDismiss = [self] {
        if (self)
            Q_EMIT self->dismissed();
    };
}

QVariant MacCoverObject::item() const
{
    return m_item;
}

void MacCoverObject::setItem(const QVariant& item)
{
    // QVariant can find values of different types equal, such as int 1 and double 1.0; the type
    // check still treats that as a change.
    if (item == m_item && item.metaType() == m_item.metaType())
        return;
    m_item = item;
    Q_EMIT itemChanged();
    evaluate();
}

bool MacCoverObject::isPresented() const
{
    return m_isPresented;
}

void MacCoverObject::setIsPresented(bool presented)
{
    if (presented == m_isPresented)
        return;
    m_isPresented = presented;
    Q_EMIT isPresentedChanged();
    evaluate();
}

QQmlComponent* MacCoverObject::screen() const
{
    return m_screen.data();
}

void MacCoverObject::setScreen(QQmlComponent* screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    Q_EMIT screenChanged();
}

QUrl MacCoverObject::screenSource() const
{
    return m_screenSource;
}

void MacCoverObject::setScreenSource(const QUrl& source)
{
    if (source == m_screenSource)
        return;
    m_screenSource = source;
    // The component belongs to the old source; makeScreen() builds the new one when next asked.
    delete m_loadedScreen;
    m_loadedScreen = nullptr;
    Q_EMIT screenSourceChanged();
}

QObject* MacCoverObject::makeScreen()
{
    // A screen set directly wins over the source; with neither, the result is null.
    if (m_screen || m_screenSource.isEmpty())
        return m_screen.data();
    if (!m_loadedScreen) {
        QQmlEngine* engine = qmlEngine(this);
        if (!engine)
            return nullptr;
        // A relative source is taken from the document that set it.
        const QQmlContext* context = qmlContext(this);
        m_loadedScreen
            = new QQmlComponent(engine, context ? context->resolvedUrl(m_screenSource) : m_screenSource, this);
        // A component with errors is kept and returned too, so the warning is not repeated until
        // the source changes.
        if (m_loadedScreen->isError())
            qWarning().noquote() << m_loadedScreen->errorString();
    }
    return m_loadedScreen;
}

void MacCoverObject::componentComplete()
{
    m_complete = true;
    evaluate();
}

bool MacCoverObject::isSet(const QVariant& item)
{
    if (!item.isValid() || item.isNull())
        return false;
    // An empty string counts as no item, whereas 0 or false counts as one.
    if (item.metaType() == QMetaType::fromType<QString>())
        return !item.toString().isEmpty();
    return true;
}

void MacCoverObject::evaluate()
{
    if (!m_complete)
        return;
    // A set item presents the cover even when isPresented is false; the flag decides once the item
    // is cleared.
    if (isSet(m_item))
        m_cover->update(true, m_item);
    else
        m_cover->update(m_isPresented, QVariant());
}

} // namespace kirun::app

#include "moc_StageTypes.cpp"
