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

namespace {

QPointer<AppModel> rootModel;

// The model goes while the application object still stands. As the
// application's child it would go only after Qt has let go of the
// application, while the session's network thread may still be delivering
// an event, which then reads an application that is no longer there.
void endRootModel()
{
    delete rootModel.data();
}

} // namespace

AppModel& appModel()
{
    if (!rootModel) {
        Q_ASSERT(QCoreApplication::instance());
        auto* session = new AuthSession(
            serviceBaseURL(), std::make_shared<RememberingTokenStore>(std::make_shared<KeychainTokenStore>()));
        rootModel = new AppModel(*session, QCoreApplication::instance());
        // Children go after the parent's own destructor: the model never
        // outlives its session.
        session->setParent(rootModel);
        qAddPostRoutine(endRootModel);
    }
    return *rootModel;
}

} // namespace kirun
