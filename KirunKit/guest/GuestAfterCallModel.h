#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/call/CallSummary.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

namespace kirun {

class AppModel;

// The state of the screen a guest sees when a call ends: the summary, who
// the host was, and the offer of an account, signed in with the room as the
// invitation. Main thread only.
class GuestAfterCallModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double seconds READ secondsValue CONSTANT)
    Q_PROPERTY(bool hostEnded READ hostEnded CONSTANT)
    Q_PROPERTY(bool hasHostName READ hasHostName CONSTANT)
    Q_PROPERTY(QString hostName READ hostNameText CONSTANT)
    Q_PROPERTY(QString hostLang READ hostLangText CONSTANT)
    Q_PROPERTY(QString myLang READ myLang CONSTANT)
    Q_PROPERTY(QString roomID READ roomID CONSTANT)
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY acceptedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // The partner's name from the call, trimmed of spaces and tabs, wins over
    // the host name the link gave.
    GuestAfterCallModel(AppModel& app, CallSummary summary, std::optional<QString> hostName,
        std::optional<QString> hostLang, QString myLang, QString roomID, QObject* parent = nullptr);

    const CallSummary& summary() const { return m_summary; }
    qint64 seconds() const { return m_summary.seconds; }
    double secondsValue() const { return double(m_summary.seconds); }
    bool hostEnded() const { return m_summary.hostEnded(); }
    const std::optional<QString>& hostName() const { return m_hostName; }
    bool hasHostName() const { return m_hostName.has_value(); }
    QString hostNameText() const { return m_hostName.value_or(QString()); }
    const std::optional<QString>& hostLang() const { return m_hostLang; }
    QString hostLangText() const { return m_hostLang.value_or(QString()); }
    const QString& myLang() const { return m_myLang; }
    const QString& roomID() const { return m_roomID; }
    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted);
    bool busy() const { return m_busy; }

    // Signs up with the room as the invitation, not keeping the room pending.
    // Does nothing until the terms are accepted or while one runs; a failure
    // is raised unchanged, with `busy` false again.
    QCoro::Task<> signUp(SignInEndpoint endpoint);

Q_SIGNALS:
    void acceptedChanged();
    void busyChanged();

private:
    void setBusy(bool busy);

    AppModel& m_app;
    CallSummary m_summary;
    std::optional<QString> m_hostName;
    std::optional<QString> m_hostLang;
    QString m_myLang;
    QString m_roomID;
    bool m_accepted = false;
    bool m_busy = false;
};

// A partner's name trimmed of spaces and tabs at both ends (line breaks stay).
QString trimSpacesAndTabs(const QString& text);

} // namespace kirun
