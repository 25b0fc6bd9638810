/*
 * Drives one sign-in at a time and publishes its progress to the card. press checks the gates and
 * starts run, which awaits the provider's flow, then the app model's sign-in, and finally sets the
 * error and clears busy. Waiting for the browser is a state of the shared redirects, so the card
 * counts it as its own only while it is busy.
 */
#include "KirunKit/signin/SignInCard.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInRedirects.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace kirun {

namespace {

std::optional<QString> presentOrNone(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

SignInCard::SignInCard(AppModel& app, SignInFlows& flows, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_flows(flows)
    , m_linkedInID(linkedInID())
{
    connect(&m_app, &AppModel::signInConfigChanged, this, [this] {
        const QString id = linkedInID();
        // The stored id serves only for this comparison; linkedInID works out the current one on
        // every call.
        if (id != m_linkedInID) {
            m_linkedInID = id;
            Q_EMIT linkedInIDChanged();
        }
    });
    connect(&m_flows.redirects(), &SignInRedirects::waitingChanged, this, [this] {
        // While the card is idle, waiting is false whatever the redirects do, so there is nothing
        // to announce.
        if (m_busy)
            Q_EMIT waitingChanged();
    });
}

void SignInCard::setAccepted(bool accepted)
{
    if (m_accepted == accepted)
        return;
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
    // Accepting clears an old error; withdrawing the acceptance leaves it in place.
    if (accepted)
        setError(QString());
}

bool SignInCard::waiting() const
{
    return m_busy && m_flows.redirects().waiting();
}

QString SignInCard::linkedInID() const
{
    const QString served = m_app.linkedinClientId();
    return served.isEmpty() ? infoString(InfoKey::linkedInClientID) : served;
}

void SignInCard::press(Provider provider)
{
    if (m_busy)
        return;
    if (!m_accepted) {
        // A counter rather than a flag, so that every refused press is a change the view can react
        // to.
        ++m_shake;
        Q_EMIT shakeChanged();
        return;
    }
    QCoro::connect(run(provider), this, [] {});
}

void SignInCard::cancel()
{
    // Once the browser has answered, this does nothing, so the app model's sign-in is not
    // interrupted.
    if (waiting())
        m_flows.redirects().cancel();
}

void SignInCard::loadConfiguration()
{
    m_app.requestSignInConfig(infoString(InfoKey::linkedInClientID), infoString(InfoKey::googleClientID));
}

QCoro::Task<> SignInCard::run(Provider provider)
{
    // The sign-in goes on when the card goes away (its success replaces the
    // welcome screen); only the card's own state needs the card.
    QPointer<SignInCard> self(this);
    // Taken before the first co_await, because afterwards the card, and m_app with it, may be
    // gone.
    AppModel& app = m_app;
    // Runs before the first suspension, so a second press already finds the card busy.
    setBusy(true);
    setError(QString());
    QString failure;
    try {
        SignInEndpoint endpoint;
        switch (provider) {
        case Provider::Apple:
            endpoint = co_await m_flows.apple();
            break;
        case Provider::Google:
            endpoint = co_await m_flows.google();
            break;
        case Provider::LinkedIn:
            endpoint = co_await m_flows.linkedIn(presentOrNone(linkedInID()));
            break;
        }
        co_await app.signIn(endpoint, std::nullopt, false);
    } catch (const std::exception&) {
        // Kept in a local, since the card may no longer exist to hold it.
        failure = signInFailureText(std::current_exception());
    }
    if (!self)
        co_return;
    // The error is set before busy falls, so whoever reacts to busyChanged sees the outcome. On
    // success the text is empty.
    setError(failure);
    setBusy(false);
}

void SignInCard::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    // Read before the flag changes, because waiting depends on it: if busy falls while the
    // redirects still wait, waiting goes from true to false and must be announced too.
    const bool wasWaiting = waiting();
    m_busy = busy;
    Q_EMIT busyChanged();
    if (waiting() != wasWaiting)
        Q_EMIT waitingChanged();
}

void SignInCard::setError(const QString& error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

} // namespace kirun

#include "moc_SignInCard.cpp"
