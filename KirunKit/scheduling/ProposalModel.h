#pragma once

#include "KirunKit/api/Rooms.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/client/APIError.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>

#include <optional>

namespace kirun {

class AuthSession;

// The one open call proposal between the user and one person, as the
// conversation's proposal card shows it. Main thread only.
class ProposalModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasProposal READ hasProposal NOTIFY proposalChanged)
    Q_PROPERTY(bool mine READ mine NOTIFY proposalChanged)
    Q_PROPERTY(QDateTime startsAt READ startsAt NOTIFY proposalChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY proposalChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
public:
    ProposalModel(AuthSession& session, QString personID, QObject* parent = nullptr);

    const std::optional<CallProposal>& proposal() const { return m_proposal; }
    bool hasProposal() const { return m_proposal.has_value(); }
    bool mine() const { return m_proposal && m_proposal->mine; }
    QDateTime startsAt() const { return m_proposal ? m_proposal->startsAt : QDateTime(); }
    int minutes() const { return m_proposal ? int(m_proposal->minutes) : 0; }
    bool loaded() const { return m_loaded; }
    // The service error of the last load that failed with one.
    const std::optional<APIError>& problem() const { return m_problem; }
    const QString& person() const { return m_person; }

    // Never fails: a 404 means no proposal; other service errors are kept in
    // `problem` beside the last known proposal.
    QCoro::Task<void> load();
    // Raise the request's error unchanged and then change nothing.
    QCoro::Task<void> propose(QDateTime startsAt, qint64 minutes);
    // The created call's link; none (and no request) without a proposal.
    QCoro::Task<std::optional<RoomLink>> accept();
    // Declines theirs or takes back the user's own; nothing without a proposal.
    QCoro::Task<void> decline();

Q_SIGNALS:
    void proposalChanged();
    void loadedChanged();
    void problemChanged();

private:
    void setProposal(const std::optional<CallProposal>& proposal);
    void setProblem(const std::optional<APIError>& problem);

    AuthSession& m_session;
    const QString m_person;
    std::optional<CallProposal> m_proposal;
    bool m_loaded = false;
    std::optional<APIError> m_problem;
};

} // namespace kirun
