#include "KirunKit/setup/SignInsModel.h"

#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInServices.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

struct Provider
{
    const char16_t* key;
    const char16_t* label;
};
constexpr Provider providers[] = { { u"apple", u"Apple" }, { u"google", u"Google" }, { u"linkedin", u"LinkedIn" } };

} // namespace

QString signInProviderLabel(const QString& key)
{
    for (const Provider& provider : providers) {
        if (key == QStringView(provider.key))
            return QString::fromUtf16(provider.label);
    }
    return QString();
}

QList<SignInRow> signInRows(const std::optional<QList<Identity>>& identities)
{
    QList<SignInRow> rows;
    for (const Provider& provider : providers) {
        SignInRow row { QString::fromUtf16(provider.key), QString::fromUtf16(provider.label), false, QString(),
            identities.has_value() };
        if (identities) {
            for (const Identity& identity : *identities) {
                if (identity.provider == row.key) {
                    row.linked = true;
                    row.email = identity.email.value_or(QString());
                    break; // the first one of a provider speaks for it
                }
            }
        }
        rows.append(row);
    }
    return rows;
}

SignInsModel::SignInsModel(QObject* parent)
    : QObject(parent)
    , m_step([](std::optional<QString> clientId) { return signInFlows().linkedIn(std::move(clientId)); })
{ }

SignInsModel::SignInsModel(AppModel& app, LinkedInStep step, QObject* parent)
    : QObject(parent)
    , m_app(&app)
    , m_step(std::move(step))
{
    connect(&app, &AppModel::lastSignInProviderChanged, this, &SignInsModel::deviceProviderChanged);
}

void SignInsModel::setApp(AppModel* app)
{
    if (m_app || !app)
        return;
    m_app = app;
    connect(app, &AppModel::lastSignInProviderChanged, this, &SignInsModel::deviceProviderChanged);
    Q_EMIT appChanged();
    Q_EMIT deviceProviderChanged();
    reload();
}

QVariantList SignInsModel::rowList() const
{
    QVariantList list;
    for (const SignInRow& row : rows()) {
        list.append(QVariantMap { { u"key"_s, row.key }, { u"label"_s, row.label }, { u"linked"_s, row.linked },
            { u"email"_s, row.email }, { u"known"_s, row.known } });
    }
    return list;
}

QString SignInsModel::deviceProvider() const
{
    return m_app ? signInProviderLabel(m_app->lastSignInProvider()) : QString();
}

QString SignInsModel::linkedInClientId() const
{
    const QString served = m_app ? m_app->linkedinClientId() : QString();
    return served.isEmpty() ? infoString(InfoKey::linkedInClientID) : served;
}

void SignInsModel::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

QCoro::Task<> SignInsModel::load(bool keepText)
{
    if (!m_app)
        co_return;
    const QPointer<SignInsModel> self(this);
    const auto request = Endpoints::identities();
    try {
        const Identities answer = co_await m_app->session().send(request, this);
        if (!self)
            co_return;
        m_identities = answer.identities;
        Q_EMIT rowsChanged();
        if (!keepText)
            setProblem(QString());
    } catch (const APIError& error) {
        if (self && !error.isCancelled())
            self->setProblem(error.userMessage());
    }
}

QCoro::Task<std::optional<QString>> SignInsModel::linkLinkedIn()
{
    const QPointer<AppModel> app = m_app;
    const LinkedInStep step = m_step;
    if (!app || !step)
        co_return std::nullopt;
    const QString served = linkedInClientId();
    // Named first: GCC 12 destroys a temporary argument inside co_await twice.
    const std::optional<QString> clientId = served.isEmpty() ? std::nullopt : std::optional(served);
    std::exception_ptr failure;
    try {
        const SignInEndpoint endpoint = co_await step(clientId);
        const auto* proof = std::get_if<SignIn::LinkedIn>(&endpoint.proof);
        if (!proof)
            throw SignInError::failed(QCoreApplication::translate("Default", "Sign-in failed. Please try again."));
        const auto request = Endpoints::linkLinkedIn(proof->code, proof->redirectURI, proof->codeVerifier);
        // The link belongs to the root model: it finishes even when the
        // section goes.
        const LinkedInLinkResponse answer = co_await app->session().send(request, app.get());
        if (app)
            app->apply(answer.user);
        co_return std::nullopt;
    } catch (const APIError& error) {
        if (error.kind() == APIError::Kind::conflict && error.message() == u"linkedin_taken")
            co_return QCoreApplication::translate(
                "Default", "This LinkedIn is already linked to another KIRUN account.");
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    const QString text = signInFailureText(failure);
    co_return text.isEmpty() ? std::nullopt : std::optional(text);
}

void SignInsModel::link()
{
    [](QPointer<SignInsModel> self) -> QCoro::Task<> {
        const std::optional<QString> text = co_await self->linkLinkedIn();
        if (!self)
            co_return;
        self->setProblem(text.value_or(QString()));
        co_await self->load(true);
    }(this);
}

void SignInsModel::reload()
{
    QCoro::connect(load(), this, [] {});
}

} // namespace kirun

#include "moc_SignInsModel.cpp"
