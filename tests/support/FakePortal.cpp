/*
 * Plays the desktop portal on the session bus from within the test process. Both constructors
 * export one host object whose adaptors receive the D-Bus calls and record what was asked. A file
 * chooser call returns its request path at once and sends the Response signal on that path later,
 * while an email call only records the body and sends no Response. The connection is found again
 * by its name, so delayed answers go out on the one that owns the service.
 */
#include "FakePortal.h"

#include "platform/DesktopPortal.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kirun::test {

namespace {

const QString connectionName = u"kirun-fake-portal"_s;

QDBusConnection portalConnection()
{
    return QDBusConnection(connectionName);
}

// The request object's path the caller computed from its handle token.
QString requestPath(const QDBusMessage& message, const QVariantMap& options)
{
    // The bus gives the caller's unique name, such as ":1.42"; dropping the colon and replacing
    // the dot gives "1_42", so token "t1" ends the path in "/request/1_42/t1". The caller listens
    // on this same path, so both sides must build it alike.
    const QString sender = message.service().mid(1).replace(u'.', u'_');
    const QString token = options.value(u"handle_token"_s, u"untold"_s).toString();
    return u"%1/request/%2/%3"_s.arg(platform::desktopPortalPath(), sender, token);
}

template<typename T> std::optional<T> fromWire(const QVariant& value)
{
    // Structured values inside a variant map arrive still marshalled as a QDBusArgument. An absent
    // option is an invalid QVariant and so gives nullopt here.
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    T decoded;
    value.value<QDBusArgument>() >> decoded;
    return decoded;
}

} // namespace

FakeFileChooser::FakeFileChooser(QObject* host)
    : QDBusAbstractAdaptor(host)
{ }

QDBusObjectPath FakeFileChooser::OpenFile(
    const QString& parentWindow, const QString& title, const QVariantMap& options, const QDBusMessage& message)
{
    return ask(u"OpenFile"_s, parentWindow, title, options, message);
}

QDBusObjectPath FakeFileChooser::SaveFile(
    const QString& parentWindow, const QString& title, const QVariantMap& options, const QDBusMessage& message)
{
    return ask(u"SaveFile"_s, parentWindow, title, options, message);
}

QDBusObjectPath FakeFileChooser::ask(const QString& method, const QString& parentWindow, const QString& title,
    const QVariantMap& options, const QDBusMessage& message)
{
    Asked question { method, parentWindow, title, options, {}, {}, options.value(u"current_name"_s).toString() };
    question.filters
        = fromWire<QList<platform::FileFilter>>(options.value(u"filters"_s)).value_or(QList<platform::FileFilter> {});
    question.currentFilter = fromWire<platform::FileFilter>(options.value(u"current_filter"_s));
    asked << question;

    const QString path = requestPath(message, options);
    // The answer is copied when the call arrives, so changing it afterwards affects only later
    // calls. The timer captures no adaptor, which may be gone by the time it fires.
    const std::optional<QString> chosen = answer;
    // The answer comes after the handle, as from a person at a dialog.
    QTimer::singleShot(delay, qApp, [path, chosen] {
        QDBusMessage response = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        QVariantMap results;
        if (chosen)
            results.insert(u"uris"_s, QStringList { QUrl::fromLocalFile(*chosen).toString(QUrl::FullyEncoded) });
        // Code 0 carries the chosen file's URI; code 1, with an empty map, means the person
        // cancelled. The cast keeps the D-Bus type unsigned, as the signal's signature requires.
        response << uint(chosen ? 0 : 1) << results;
        portalConnection().send(response);
    });
    return QDBusObjectPath(path);
}

FakeEmail::FakeEmail(QObject* host)
    : QDBusAbstractAdaptor(host)
{ }

QDBusObjectPath FakeEmail::ComposeEmail(const QString&, const QVariantMap& options, const QDBusMessage& message)
{
    bodies << options.value(u"body"_s).toString();
    return QDBusObjectPath(requestPath(message, options));
}

FakePortal::FakePortal()
    : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    , m_service(u"org.kirun.test.portal.p%1"_s.arg(QCoreApplication::applicationPid()))
    , m_previous(platform::desktopPortalService())
    , m_host(std::make_unique<QObject>())
    , m_fileChooser(new FakeFileChooser(m_host.get()))
    , m_email(new FakeEmail(m_host.get()))
{
    platform::registerFileFilterTypes();
    m_started = m_connection.isConnected() && m_connection.registerService(m_service)
        && m_connection.registerObject(platform::desktopPortalPath(), m_host.get(), QDBusConnection::ExportAdaptors);
    // The app is pointed here only once the name and object are both registered. Otherwise the
    // saved service is dropped, so the destructor restores nothing.
    if (m_started)
        platform::setDesktopPortalService(m_service);
    else
        m_previous = std::nullopt;
}

// Takes the name the app already calls, so nothing is redirected and there is no previous service
// to restore. Registration fails if another process owns that name.
FakePortal::FakePortal(AsTheDesktops)
    : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    , m_service(platform::desktopPortalService())
    , m_host(std::make_unique<QObject>())
    , m_fileChooser(new FakeFileChooser(m_host.get()))
    , m_email(new FakeEmail(m_host.get()))
{
    platform::registerFileFilterTypes();
    m_started = m_connection.isConnected() && m_connection.registerService(m_service)
        && m_connection.registerObject(platform::desktopPortalPath(), m_host.get(), QDBusConnection::ExportAdaptors);
}

FakePortal::~FakePortal()
{
    if (m_previous)
        platform::setDesktopPortalService(*m_previous);
    m_connection.unregisterObject(platform::desktopPortalPath());
    m_connection.unregisterService(m_service);
    // Drops the named connection, so a later FakePortal opens a new one instead of getting this
    // one back.
    QDBusConnection::disconnectFromBus(connectionName);
}

} // namespace kirun::test

#include "moc_FakePortal.cpp"
