/*
 * Builds the process-wide sign-in objects on first use and shares them through function-level
 * statics. The flows hold one lasting CurrentBrowser, so setWebBrowser() can change the real
 * browser behind it without rebuilding them.
 */
#include "KirunKit/signin/SignInServices.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "KirunKit/signin/WebBrowser.h"

#include <QCoreApplication>
#include <QPointer>

namespace kirun {

namespace {

// Hands the address to whichever browser is set at the moment of opening.
class CurrentBrowser final : public WebBrowser
{
public:
    WebBrowser* browser = nullptr;
    // Without a browser this is false, which SignInFlows::browse() reports as a browser that could
    // not be opened.
    bool open(const QUrl& address) override { return browser && browser->open(address); }
};

CurrentBrowser& currentBrowser()
{
    static CurrentBrowser browser;
    return browser;
}

} // namespace

SignInRedirects& signInRedirects()
{
    // The application object owns it; the QPointer turns null when that is destroyed, and a later
    // call makes a new one.
    static QPointer<SignInRedirects> redirects;
    if (!redirects) {
        Q_ASSERT(QCoreApplication::instance());
        redirects = new SignInRedirects(QCoreApplication::instance());
    }
    return *redirects;
}

SignInFlows& signInFlows()
{
    static QPointer<SignInFlows> flows;
    if (!flows) {
        AppModel& app = appModel();
        flows = new SignInFlows(currentBrowser(), signInRedirects(), app.session().network(), &app);
    }
    return *flows;
}

void setWebBrowser(WebBrowser* browser)
{
    currentBrowser().browser = browser;
}

WebBrowser& webBrowser()
{
    return currentBrowser();
}

} // namespace kirun
