#pragma once

#include "KirunKit/api/PeopleSearch.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/shell/SectionModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kirun {

class AppModel;

// The pending message requests of the signed-in account: first messages from
// people not yet among the user's people. Main thread only; properties notify
// only on a real change; nothing is kept on disk.
//
// Requests match a sender and a page: a request without a page matches only
// an absent page id, one with a page only that page's id. The signed-in
// window reloads it whenever the realtime line says requests changed.
class RequestsModel : public QObject, public SectionModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY requestsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    explicit RequestsModel(AppModel& app, QObject* parent = nullptr);

    QCoro::Task<void> reload() override { return load(); }
    QList<Topic> topics() const override { return { Topic::requests }; }

    const QList<MessageRequest>& requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    bool loaded() const { return m_loaded; }
    const std::optional<APIError>& error() const { return m_error; }
    QString errorText() const;

    // Never raises. A 404 changes neither the list nor the error.
    QCoro::Task<> load();
    // Raise the service's error and then change nothing.
    QCoro::Task<> decline(MessageRequest request);
    QCoro::Task<> block(MessageRequest request);
    // Drops the sender's requests through that page, locally (the user answered).
    void forget(const QString& senderID, const std::optional<QString>& pageID);
    std::optional<MessageRequest> requestFrom(
        const std::optional<QString>& senderID, const std::optional<QString>& pageID) const;

Q_SIGNALS:
    void requestsChanged();
    void loadedChanged();
    void errorChanged();

private:
    void setRequests(QList<MessageRequest> requests);
    void setError(std::optional<APIError> error);

    AppModel& m_app;
    QList<MessageRequest> m_requests;
    bool m_loaded = false;
    std::optional<APIError> m_error;
};

} // namespace kirun
