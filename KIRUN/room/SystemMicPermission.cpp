/*
 * Decides whether the app may record. Without the sandbox marker file, the presence of an audio
 * input settles it; with it, askPortal() makes a D-Bus call and suspends twice, once for the
 * call's reply and once for the signal that carries the person's decision. Both steps are
 * coroutines, so the event loop keeps running meanwhile.
 */
#include "KIRUN/room/SystemMicPermission.h"

#include "KIRUN/room/FfiLibrary.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QMediaDevices>

#include <atomic>

using namespace Qt::StringLiterals;

namespace kirun::room {

namespace {

const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;

// Receives the portal's answer to one request.
class PortalResponse : public QObject
{
    Q_OBJECT
public:
    bool granted = false;
Q_SIGNALS:
    void answered();
public Q_SLOTS:
    void onResponse(uint response, const QVariantMap&)
    {
        // Zero is the portal's code for success; a cancelled or otherwise ended dialog gives
        // another number. The field is set before the signal because the waiting coroutine reads
        // it on waking.
        granted = response == 0;
        Q_EMIT answered();
    }
};

} // namespace

SystemMicPermission::SystemMicPermission()
    : SystemMicPermission(u"/.flatpak-info"_s, QDBusConnection::sessionBus())
{ }

SystemMicPermission::SystemMicPermission(QString sandboxMarker, QDBusConnection bus)
    : m_sandboxMarker(std::move(sandboxMarker))
    , m_bus(std::move(bus))
{ }

bool SystemMicPermission::hasMicrophone()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

QCoro::Task<bool> SystemMicPermission::request()
{
    if (QFileInfo::exists(m_sandboxMarker))
        co_return co_await askPortal();
    co_return hasMicrophone();
}

QCoro::Task<bool> SystemMicPermission::askPortal()
{
    if (!m_bus.isConnected())
        co_return false;
    // The request object's path is known in advance, so its answer cannot be missed.
    static std::atomic<quint64> requests = 0;
    const QString token = u"kirun_mic_%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(++requests);
    // The portal builds the path from the caller's bus name, without the colon and with dots as
    // underscores: ":1.42", process 4321 and the first request end in
    // "request/1_42/kirun_mic_4321_1".
    const QString sender = m_bus.baseService().mid(1).replace(u'.', u'_');
    const QString requestPath = u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token);
    PortalResponse response;
    // The slot is found at run time by this text, so it must match the name and parameter types of
    // onResponse.
    if (!m_bus.connect(portalService, requestPath, u"org.freedesktop.portal.Request"_s, u"Response"_s, &response,
            SLOT(onResponse(uint, QVariantMap))))
        co_return false;

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, u"org.freedesktop.portal.Device"_s, u"AccessDevice"_s);
    // Without handle_token the portal would pick a token itself and answer on another path.
    call << uint(QCoreApplication::applicationPid()) << QStringList { u"microphone"_s }
         << QVariantMap { { u"handle_token"_s, token } };
    QDBusPendingCallWatcher watcher(m_bus.asyncCall(call));
    co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    if (watcher.isError()) {
        qCInfo(kirunRoom) << "the portal refused the microphone request:" << watcher.error().message();
        co_return false;
    }
    // The person may take a while to answer the portal's dialog.
    co_await qCoro(&response, &PortalResponse::answered, std::chrono::minutes(2));
    // After two minutes without an answer this still holds its initial false, so silence counts as
    // a refusal.
    co_return response.granted;
}

} // namespace kirun::room

#include "SystemMicPermission.moc"
