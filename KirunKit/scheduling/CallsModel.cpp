/*
 * Keeps one list of planned calls in step with the service and announces changes only when a value
 * really differs. The three changing operations share a pattern: send the request, let its
 * exception leave the coroutine, and otherwise await a load before returning. Loading absorbs its
 * own failures, so a change that succeeded is not reported as failed because the refresh after it
 * went wrong. Each coroutine guards its use of the model after a suspension, as the model may be
 * destroyed in between.
 */
#include "KirunKit/scheduling/CallsModel.h"

#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/ListAnswer.h"

#include <QPointer>

namespace kirun {

CallsModel::CallsModel(AuthSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{ }

QString CallsModel::errorText() const
{
    return m_error ? m_error->userMessage() : QString();
}

void CallsModel::setUpcoming(const QList<UpcomingCall>& upcoming)
{
    if (upcoming == m_upcoming)
        return;
    m_upcoming = upcoming;
    Q_EMIT upcomingChanged();
}

void CallsModel::setError(const std::optional<APIError>& error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void CallsModel::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged();
}

QCoro::Task<void> CallsModel::load()
{
    const QPointer<CallsModel> self(this);
    // With loads 1 and 2 running, the counter stands at 2; if load 1 answers last, its serial no
    // longer matches and its result is dropped.
    const quint64 serial = ++m_latestLoad;
    // Signalled only on the step from 0 to 1, and below from 1 to 0, so overlapping loads show as
    // one busy period.
    if (m_loads++ == 0)
        Q_EMIT loadingChanged();
    std::optional<QList<UpcomingCall>> answer;
    std::optional<APIError> failure;
    try {
        // Read on a worker thread, and at most the list limit of calls: a
        // huge answer would hold the window and fill the memory.
        const APIRequest<QList<UpcomingCall>> request = Endpoints::upcomingCalls();
        const ListAnswer<UpcomingCall> calls = co_await sendList(&m_session, request, this);
        answer = calls.items;
    } catch (const APIError& error) {
        failure = error;
    } catch (const std::exception&) {
        // Not a service failure: nothing to show.
    }
    if (!self)
        co_return; // the model went while the request ran
    if (--m_loads == 0)
        Q_EMIT loadingChanged();
    // A cancelled load says nothing about the list, so the calls, the error and the loaded flag
    // stay as they were. The running count has already been lowered.
    if (failure && failure->isCancelled())
        co_return;
    if (serial == m_latestLoad) {
        if (answer) {
            setUpcoming(*answer);
            setError(std::nullopt);
        } else if (failure && failure->kind() == APIError::Kind::notFound) {
            // "Not found" is taken as having no calls, which clears both the old list and the old
            // error. Other service failures keep the last list on display beside the error.
            setUpcoming({});
            setError(std::nullopt);
        } else if (failure) {
            setError(failure);
        }
    }
    setLoaded();
}

QCoro::Task<RoomLink> CallsModel::create(ScheduleForm::Request request)
{
    Endpoints::NewRoom room;
    room.startsAt = request.startsAt;
    room.inviteeId = request.inviteeID;
    room.inviteeName = request.inviteeName;
    room.minutes = request.minutes;
    const APIRequest<RoomLink> made = Endpoints::createRoom(room);
    // Taken before the suspension, while the model surely exists. If it is gone afterwards, the
    // reload is skipped but the caller still gets the link.
    const QPointer<CallsModel> self(this);
    RoomLink link = co_await m_session.send(made, this);
    if (self)
        co_await load();
    co_return RoomLink(link);
}

QCoro::Task<void> CallsModel::move(
    QString room, QDateTime startsAt, std::optional<qint64> minutes, std::optional<QString> inviteeName)
{
    const APIRequest<RoomLink> made = Endpoints::moveCall(room, startsAt, minutes, inviteeName);
    const QPointer<CallsModel> self(this);
    co_await m_session.send(made, this);
    if (self)
        co_await load();
}

QCoro::Task<void> CallsModel::cancel(QString room)
{
    const APIRequest<Done> made = Endpoints::cancelCall(room);
    const QPointer<CallsModel> self(this);
    co_await m_session.send(made, this);
    if (self)
        co_await load();
}

} // namespace kirun

#include "moc_CallsModel.cpp"
