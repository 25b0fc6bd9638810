/*
 * Keeps the list of pending message requests in memory, replacing it as a whole on load and
 * thinning it out as requests are answered. Declining and blocking wait for the service before
 * they touch the list, while forget changes it at once. The changes go through setRequests, which
 * compares first, so removing nothing signals nothing.
 */
#include "KirunKit/people/RequestsModel.h"

#include "KirunKit/api/NoteEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"

namespace kirun {

namespace {

bool matches(const MessageRequest& request, const QString& senderID, const std::optional<QString>& pageID)
{
    if (request.from.id != senderID)
        return false;
    // An absent page id differs from every present one, even from an empty id.
    return request.page ? pageID == request.page->id : !pageID;
}

} // namespace

RequestsModel::RequestsModel(AppModel& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
{ }

QString RequestsModel::errorText() const
{
    return m_error ? m_error->userMessage() : QString();
}

void RequestsModel::setRequests(QList<MessageRequest> requests)
{
    if (requests == m_requests)
        return;
    m_requests = std::move(requests);
    Q_EMIT requestsChanged();
}

void RequestsModel::setError(std::optional<APIError> error)
{
    if (error == m_error)
        return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

QCoro::Task<> RequestsModel::load()
{
    std::optional<QList<MessageRequest>> answer;
    std::optional<APIError> failure;
    try {
        auto request = Endpoints::requests();
        answer = co_await m_app.session().send(std::move(request), this);
    } catch (const APIError& error) {
        failure = error;
    }
    // Tested before any member is touched, as a cancelled request can mean that the model is gone.
    if (failure && failure->isCancelled())
        co_return;
    if (answer) {
        setRequests(std::move(*answer));
        // A not-found answer reaches neither branch, so an error shown earlier stays until a load
        // succeeds.
        setError(std::nullopt);
    } else if (failure->kind() != APIError::Kind::notFound) {
        setError(failure);
    }
    // A failed first load counts as loaded too; the signal goes out once.
    if (!m_loaded) {
        m_loaded = true;
        Q_EMIT loadedChanged();
    }
}

QCoro::Task<> RequestsModel::decline(MessageRequest request)
{
    auto decline = Endpoints::declineRequest(request.id);
    co_await m_app.session().send(std::move(decline), this);
    // Copied after the wait, so that a list loaded meanwhile is thinned out rather than
    // overwritten with an older one.
    QList<MessageRequest> kept = m_requests;
    kept.removeIf([&](const MessageRequest& entry) { return entry.id == request.id; });
    setRequests(std::move(kept));
}

QCoro::Task<> RequestsModel::block(MessageRequest request)
{
    auto block = Endpoints::blockPerson(request.from.id);
    co_await m_app.session().send(std::move(block), this);
    QList<MessageRequest> kept = m_requests;
    // Matches the sender, not the request id: requests from the same person through other pages go
    // as well.
    kept.removeIf([&](const MessageRequest& entry) { return entry.from.id == request.from.id; });
    setRequests(std::move(kept));
}

void RequestsModel::forget(const QString& senderID, const std::optional<QString>& pageID)
{
    QList<MessageRequest> kept = m_requests;
    kept.removeIf([&](const MessageRequest& entry) { return matches(entry, senderID, pageID); });
    setRequests(std::move(kept));
}

std::optional<MessageRequest> RequestsModel::requestFrom(
    const std::optional<QString>& senderID, const std::optional<QString>& pageID) const
{
    if (!senderID)
        return std::nullopt;
    // When several entries match, the first in list order is returned.
    for (const MessageRequest& entry : m_requests) {
        if (matches(entry, *senderID, pageID))
            return entry;
    }
    return std::nullopt;
}

} // namespace kirun

#include "moc_RequestsModel.cpp"
