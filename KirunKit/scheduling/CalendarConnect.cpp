/*
 * Carries a Google calendar link from checks to completion: required values are read first, then a
 * sign-in yields a server code, which goes to the busy calendar before the sign-in is ended. The
 * calendar pointer is tested again after the wait, because its object can be destroyed while the
 * sign-in is open. A separate helper derives the web address to offer instead.
 */
#include "KirunKit/scheduling/CalendarConnect.h"

#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/GoogleAuthorizer.h"

#include <QPointer>

namespace kirun {

QCoro::Task<void> CalendarConnect::run(
    QPointer<BusyCalendar> busy, std::shared_ptr<GoogleAuthorizer> google, QString appClientID)
{
    if (!busy)
        throw Error(Failure::cancelled);
    const std::optional<QString> serverClientID = busy->clientID();
    const std::optional<QString> scope = busy->scope();
    appClientID = appClientID.trimmed();
    if (!serverClientID || !scope || appClientID.isEmpty())
        throw Error(Failure::notAvailable);
    if (!google->canPresent())
        throw Error(Failure::failed);

    const GoogleAuthorizer::Request request { appClientID, *serverClientID, *scope };
    const std::optional<QString> code = co_await google->signIn(request);
    if (!busy) {
        // The view that asked is gone: nothing to link the code to.
        google->signOut();
        throw Error(Failure::cancelled);
    }
    if (!code) {
        google->signOut();
        throw Error(Failure::failed);
    }
    // Held back until signOut() has run, so a refused code ends the sign-in just as an accepted
    // one does.
    std::exception_ptr refused;
    try {
        co_await busy->connect(*code);
    } catch (const std::exception&) {
        refused = std::current_exception();
    }
    google->signOut();
    if (refused)
        std::rethrow_exception(refused);
}

QUrl CalendarConnect::webCallsPage(const QUrl& base)
{
    if (!base.isValid() || base.host().isEmpty())
        return {};
    QUrl page = base;
    page.setPath(QStringLiteral("/"));
    page.setQuery(QString());
    page.setFragment(QStringLiteral("/calls"));
    // A user name or password in the base must not travel into the page's address.
    page.setUserInfo(QString());
    return page.isValid() ? page : QUrl();
}

} // namespace kirun
