#include "KirunKit/app/AppInstance.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/core/LocalAddress.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace kirun {

QUrl serviceBaseURL(const QString& configured)
{
    const QUrl url(configured, QUrl::StrictMode);
    const bool usable = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == u"https" || (url.scheme() == u"http" && isThisMachine(url.host())));
    return usable ? url : Catalog::defaultBaseURL();
}

QUrl serviceBaseURL()
{
    return serviceBaseURL(infoString(InfoKey::baseURL));
}

AppModel& appModel()
{
    static QPointer<AppModel> model;
    if (!model) {
        Q_ASSERT(QCoreApplication::instance());
        auto* session = new AuthSession(
            serviceBaseURL(), std::make_shared<RememberingTokenStore>(std::make_shared<KeychainTokenStore>()));
        model = new AppModel(*session, QCoreApplication::instance());
        // Children go after the parent's own destructor: the model never
        // outlives its session.
        session->setParent(model);
    }
    return *model;
}

} // namespace kirun
