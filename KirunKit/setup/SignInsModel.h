#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/app/AppModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace kirun {

// One provider row of the Sign-ins section.
struct SignInRow
{
    QString key; // "apple", "google" or "linkedin", as the service names them
    QString label; // shown as it is
    bool linked = false;
    QString email; // of the first identity of that provider; empty without one
    // The identities are loaded: without them (offline, a failed load) the
    // row claims neither linked nor not linked.
    bool known = false;

    friend bool operator==(const SignInRow&, const SignInRow&) = default;
};

// The three rows, in their fixed order, from the identities the service
// lists (none loaded yet: nothing is known). Identities of other providers
// are not shown.
QList<SignInRow> signInRows(const std::optional<QList<Identity>>& identities);

// The label of a provider key; empty for any other value.
QString signInProviderLabel(const QString& key);

// The Sign-ins section of the settings: which sign-ins lead to the account,
// which one this device last used, and linking LinkedIn to the account.
// Loads each time the section is shown; nothing is kept between showings.
class SignInsModel : public QObject
{
    Q_OBJECT
    // The root model (QML hands over the `Kirun` module's AppModel).
    Q_PROPERTY(QObject* app READ app WRITE setAppObject NOTIFY appChanged)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY rowsChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // The label of the provider this device last signed in with; empty when
    // that is none of the three.
    Q_PROPERTY(QString deviceProvider READ deviceProvider NOTIFY deviceProviderChanged)

public:
    // Runs LinkedIn's browser step for a client id; raises the flow's error.
    using LinkedInStep = std::function<QCoro::Task<SignInEndpoint>(std::optional<QString> clientId)>;

    // For QML: the app's own browser flow; loads once `app` is set.
    explicit SignInsModel(QObject* parent = nullptr);
    SignInsModel(AppModel& app, LinkedInStep step, QObject* parent = nullptr);

    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);
    void setAppObject(QObject* app) { setApp(qobject_cast<AppModel*>(app)); }
    const std::optional<QList<Identity>>& identities() const { return m_identities; }
    QList<SignInRow> rows() const { return signInRows(m_identities); }
    QVariantList rowList() const;
    const QString& problem() const { return m_problem; }
    QString deviceProvider() const;
    // The client id the link uses: the service's, else this installation's.
    QString linkedInClientId() const;

    // Reads the identities: the service's message on failure, rows kept. A
    // success clears the shown text unless `keepText` (a link's own text
    // stays under the list).
    QCoro::Task<> load(bool keepText = false);
    // Links LinkedIn; the text to show, none on success or when the person
    // stopped it.
    QCoro::Task<std::optional<QString>> linkLinkedIn();
    // The button: link, show its text, then load again (a failing load's
    // text replaces the link's). Runs to its end even if the section goes.
    Q_INVOKABLE void link();
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void appChanged();
    void rowsChanged();
    void problemChanged();
    void deviceProviderChanged();

private:
    void setProblem(const QString& problem);

    QPointer<AppModel> m_app;
    LinkedInStep m_step;
    std::optional<QList<Identity>> m_identities;
    QString m_problem;
};

} // namespace kirun
