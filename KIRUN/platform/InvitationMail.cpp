#include "platform/InvitationMail.h"

#include "platform/DesktopPortal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kirun::platform::InvitationMail {

QUrl mailtoAddress(const QString& body)
{
    return QUrl::fromEncoded("mailto:?body=" + QUrl::toPercentEncoding(body));
}

void send(const QString& body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        desktopPortalService(), desktopPortalPath(), u"org.freedesktop.portal.Email"_s, u"ComposeEmail"_s);
    call << QString() << QVariantMap { { u"body"_s, body } };
    // A session without a running portal goes to mailto: within moments
    // instead of waiting for one to start.
    call.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(desktopPortalBus().asyncCall(call, 3000), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp, [body](QDBusPendingCallWatcher* done) {
        // No portal (or one without e-mail): the desktop's mail handler.
        if (done->isError())
            QDesktopServices::openUrl(mailtoAddress(body));
        done->deleteLater();
    });
}

} // namespace kirun::platform::InvitationMail
