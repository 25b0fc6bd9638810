#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace kirun {

class AppModel;
class SignInFlows;

// The state behind the welcome screen's sign-in card: the terms gate, the
// running sign-in (busy, and whether it waits for the browser), the error
// line, and which provider buttons show. One lives as long as its card; a
// card shown anew starts unchecked, without error.
class SignInCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY acceptedChanged)
    Q_PROPERTY(int shake READ shake NOTIFY shakeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString linkedInID READ linkedInID NOTIFY linkedInIDChanged)

public:
    enum class Provider { Apple, Google, LinkedIn };
    Q_ENUM(Provider)

    // The app model and the flows must outlive the card.
    SignInCard(AppModel& app, SignInFlows& flows, QObject* parent = nullptr);

    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted);
    int shake() const { return m_shake; }
    bool busy() const { return m_busy; }
    // A sign-in of this card waits for the browser's answer.
    bool waiting() const;
    QString error() const { return m_error; }
    // The service's LinkedIn client id, else the installation's, else empty
    // (no LinkedIn button).
    QString linkedInID() const;

    // A provider button: until the terms are accepted it only shakes the
    // terms row; then it runs the provider (ignored while one runs).
    Q_INVOKABLE void press(kirun::SignInCard::Provider provider);
    // Ends a sign-in that waits for the browser, as if the person had closed
    // the browser's page: nothing is shown.
    Q_INVOKABLE void cancel();
    // Loads the service's sign-in configuration (the card's showing).
    Q_INVOKABLE void loadConfiguration();

    // Runs one sign-in to its end: the provider's proof, then the app model's
    // sign-in. Failures end in the error line; a cancelled one shows nothing.
    QCoro::Task<> run(Provider provider);

Q_SIGNALS:
    void acceptedChanged();
    void shakeChanged();
    void busyChanged();
    void waitingChanged();
    void errorChanged();
    void linkedInIDChanged();

private:
    void setBusy(bool busy);
    void setError(const QString& error);

    AppModel& m_app;
    SignInFlows& m_flows;
    bool m_accepted = false;
    int m_shake = 0;
    bool m_busy = false;
    QString m_error;
    QString m_linkedInID;
};

} // namespace kirun
