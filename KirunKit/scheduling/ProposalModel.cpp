/*
 * Keeps one person's call proposal in step with the service's answers. load() fetches it and turns
 * service errors into state, while propose(), accept() and decline() let an error pass to whoever
 * awaits them, before anything is changed. They all store the outcome through setProposal(), which
 * signals only when the value differs.
 */
#include "KirunKit/scheduling/ProposalModel.h"

#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/client/AuthSession.h"

#include <QPointer>

namespace kirun {

ProposalModel::ProposalModel(AuthSession& session, QString personID, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_person(std::move(personID))
{ }

void ProposalModel::setProposal(const std::optional<CallProposal>& proposal)
{
    if (proposal == m_proposal)
        return;
    m_proposal = proposal;
    Q_EMIT proposalChanged();
}

void ProposalModel::setProblem(const std::optional<APIError>& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

QCoro::Task<void> ProposalModel::load()
{
    const QPointer<ProposalModel> self(this);
    try {
        const APIRequest<std::optional<CallProposal>> request = Endpoints::callProposal(m_person);
        const std::optional<CallProposal> answer = co_await m_session.send(request, this);
        if (!self)
            co_return;
        // An answer without a proposal clears the old one, and any success drops the problem left
        // by an earlier load.
        setProposal(answer);
        setProblem(std::nullopt);
    } catch (const APIError& error) {
        // A cancelled request says nothing about the proposal, so even the loaded flag stays as it
        // was.
        if (error.isCancelled() || !self)
            co_return;
        if (error.kind() == APIError::Kind::notFound)
            setProposal(std::nullopt);
        else
            setProblem(error);
    } catch (const std::exception&) { }
    // Loaded means that a first load has ended, not that it succeeded: a service error kept as the
    // problem counts too. It is signalled once and never reset.
    if (!m_loaded) {
        m_loaded = true;
        Q_EMIT loadedChanged();
    }
}

QCoro::Task<void> ProposalModel::propose(QDateTime startsAt, qint64 minutes)
{
    const APIRequest<CallProposal> request = Endpoints::proposeCall(m_person, startsAt, minutes);
    const QPointer<ProposalModel> self(this);
    // An error leaves the coroutine here, so the proposal known before stays in place.
    const CallProposal answer = co_await m_session.send(request, this);
    if (self)
        setProposal(answer);
}

QCoro::Task<std::optional<RoomLink>> ProposalModel::accept()
{
    if (!m_proposal)
        co_return std::nullopt;
    const APIRequest<RoomLink> request = Endpoints::acceptProposal(m_proposal->id);
    const QPointer<ProposalModel> self(this);
    RoomLink link = co_await m_session.send(request, this);
    if (self)
        setProposal(std::nullopt);
    // The link is handed over even if the model is gone by now, since the service has already
    // accepted.
    co_return RoomLink(link);
}

QCoro::Task<void> ProposalModel::decline()
{
    if (!m_proposal)
        co_return;
    const APIRequest<Empty> request = Endpoints::declineProposal(m_proposal->id);
    const QPointer<ProposalModel> self(this);
    co_await m_session.send(request, this);
    if (self)
        setProposal(std::nullopt);
}

} // namespace kirun

#include "moc_ProposalModel.cpp"
