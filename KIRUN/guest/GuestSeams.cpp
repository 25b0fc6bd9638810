/*
 * Supplies the guest models with shared settings, a UTC wall clock, the system's monotonic clock
 * and a coroutine that runs the chosen provider's sign-in flow. The methods are virtual, so an
 * object used in place of system() can replace them one by one.
 */
#include "GuestSeams.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/setup/MonotonicClock.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInServices.h"

#include <QSettings>

namespace kirun::guest {

GuestJoinModel::Seams GuestSeams::roomSeams()
{
    // Static because callers get a raw pointer, which has to outlive this call.
    static QSettings settings;
    return { &settings, [] { return QDateTime::currentDateTimeUtc(); }, &MonotonicClock::system() };
}

GuestSignUp::Routine GuestSeams::providers()
{
    return [](GuestSignUp::Provider provider) -> QCoro::Task<SignInEndpoint> {
        SignInFlows& flows = signInFlows();
        switch (provider) {
        case GuestSignUp::Provider::Apple:
            co_return co_await flows.apple();
        case GuestSignUp::Provider::Google:
            co_return co_await flows.google();
        case GuestSignUp::Provider::LinkedIn:
            break;
        }
        // An empty client id is passed as nullopt, so the flow can tell "none" from a value.
        const QString clientId = appModel().linkedinClientId();
        co_return co_await flows.linkedIn(clientId.isEmpty() ? std::nullopt : std::optional(clientId));
    };
}

MonotonicClock& GuestSeams::timer()
{
    return MonotonicClock::system();
}

GuestSeams& GuestSeams::system()
{
    static GuestSeams seams;
    return seams;
}

} // namespace kirun::guest

#include "moc_GuestSeams.cpp"
