/*
 * Asks the desktop portal for one file over D-Bus and turns its answer into a PortalChoice.
 * askPortal subscribes to the request's Response signal first, then makes the call; the method
 * reply carries only the request's path, and the choice itself comes later through the signal.
 * PortalResponse records that signal, so the coroutine can look at it whenever it resumes. A
 * default PortalChoice comes back when the call or a subscription fails, a cancelled one when the
 * request was accepted but gave no local file.
 */
#include "platform/DesktopPortal.h"
#include "platform/FileChoosers.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QWindow>

#include <atomic>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(kirunFileChooser, "kirun.platform.filechooser")

namespace kirun::platform::choosers {

namespace {

const QString requestInterface = u"org.freedesktop.portal.Request"_s;

// The portal's answer to one request, kept even when it comes before
// anyone waits for it.
class PortalResponse : public QObject
{
    Q_OBJECT
public:
    bool answered = false;
    // Not 0 until an answer says so, since 0 alone counts as success.
    uint code = 2;
    QVariantMap results;
Q_SIGNALS:
    void arrived();
public Q_SLOTS:
    void onResponse(uint response, const QVariantMap& values)
    {
        // The first answer wins: askPortal also calls this slot when the portal goes away, which
        // must not overwrite a real choice.
        if (answered)
            return;
        answered = true;
        code = response;
        results = values;
        Q_EMIT arrived();
    }
};

// Follows the Response signal of one request path while it lives.
class ResponseSubscription
{
public:
    ResponseSubscription(QDBusConnection bus, QString path, PortalResponse* receiver)
        : m_bus(std::move(bus))
        , m_path(std::move(path))
        , m_receiver(receiver)
        , m_connected(m_bus.connect(desktopPortalService(), m_path, requestInterface, u"Response"_s, m_receiver,
              SLOT(onResponse(uint, QVariantMap))))
    { }
    ~ResponseSubscription()
    {
        if (m_connected)
            m_bus.disconnect(desktopPortalService(), m_path, requestInterface, u"Response"_s, m_receiver,
                SLOT(onResponse(uint, QVariantMap)));
    }
    // A copy's destructor would disconnect the signal while the other object still relied on it.
    ResponseSubscription(const ResponseSubscription&) = delete;
    ResponseSubscription& operator=(const ResponseSubscription&) = delete;

    bool connected() const { return m_connected; }
    const QString& path() const { return m_path; }

private:
    QDBusConnection m_bus;
    QString m_path;
    PortalResponse* m_receiver;
    // Declared last: its initialiser uses the three members above, and members are initialised in
    // declaration order.
    bool m_connected;
};

} // namespace

QString portalWindowOf(QObject* context)
{
    // Only on X11 is winId() an identifier that other processes can use; elsewhere the chooser
    // gets no parent window.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return {};
    for (QObject* object = context; object; object = object->parent()) {
        QWindow* window = qobject_cast<QWindow*>(object);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            window = item->window();
        // An item outside any scene has no window, so the search goes on with its parent. The id
        // is written in hexadecimal: 41943047 gives "x11:2800007".
        if (window)
            return u"x11:%1"_s.arg(window->winId(), 0, 16);
    }
    return {};
}

// The parameters are taken by value because the coroutine outlives the caller's expression once it
// suspends.
QCoro::Task<PortalChoice> askPortal(Request request, QString parentWindow)
{
    QDBusConnection bus = desktopPortalBus();
    if (!bus.isConnected())
        co_return PortalChoice {};
    registerFileFilterTypes();

    // The request object's path is known in advance, so its answer cannot
    // be missed.
    static std::atomic<quint64> requests = 0;
    const QString token = u"kirun_file_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(++requests);
    // The bus name ":1.42" becomes "1_42", the form the portal uses in request paths.
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    // Declared before the subscription and the service watcher, so it is destroyed after both and
    // neither is left with a dead receiver.
    PortalResponse response;
    auto subscription = std::make_unique<ResponseSubscription>(
        bus, u"%1/request/%2/%3"_s.arg(desktopPortalPath(), sender, token), &response);
    // Without the signal the wait below might never end.
    if (!subscription->connected())
        co_return PortalChoice {};

    QVariantMap options { { u"handle_token"_s, token }, { u"modal"_s, true } };
    if (!request.filters.isEmpty()) {
        options.insert(u"filters"_s, QVariant::fromValue(request.filters));
        options.insert(u"current_filter"_s, QVariant::fromValue(request.filters.first()));
    }
    const bool opening = request.mode == Request::Mode::open;
    if (opening)
        options.insert(u"multiple"_s, false);
    else
        options.insert(u"current_name"_s, request.proposedName);
    QDBusMessage call = QDBusMessage::createMethodCall(desktopPortalService(), desktopPortalPath(),
        u"org.freedesktop.portal.FileChooser"_s, opening ? u"OpenFile"_s : u"SaveFile"_s);
    call << parentWindow << request.title << options;
    QDBusPendingCallWatcher watcher(bus.asyncCall(call));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<QDBusObjectPath> reply = watcher;
    if (reply.isError()) {
        qCInfo(kirunFileChooser) << "no file chooser portal:" << reply.error().message();
        co_return PortalChoice {};
    }
    // An older portal may choose its own request path.
    const QString handle = reply.value().path();
    // Once answered, the path no longer matters.
    if (handle != subscription->path() && !response.answered) {
        subscription = std::make_unique<ResponseSubscription>(bus, handle, &response);
        if (!subscription->connected())
            co_return PortalChoice {};
    }
    // The person may take their time in the chooser; a portal that goes
    // away meanwhile ends the choice with nothing chosen.
    QDBusServiceWatcher portalGone(desktopPortalService(), bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(
        &portalGone, &QDBusServiceWatcher::serviceUnregistered, &response, [&response] { response.onResponse(2, {}); });
    // An answer that is already here will not emit arrived() again, so waiting for it would hang.
    if (!response.answered)
        co_await qCoro(&response, &PortalResponse::arrived);

    if (response.code != 0)
        co_return PortalChoice { PortalChoice::Outcome::cancelled, {} };
    const QStringList uris = response.results.value(u"uris"_s).toStringList();
    const QUrl chosen = uris.isEmpty() ? QUrl() : QUrl(uris.first());
    // An empty list ends here too, as an empty QUrl is no local file.
    if (!chosen.isLocalFile())
        co_return PortalChoice { PortalChoice::Outcome::cancelled, {} };
    co_return PortalChoice { PortalChoice::Outcome::chosen, chosen.toLocalFile() };
}

} // namespace kirun::platform::choosers

#include "PortalFileChooser.moc"
