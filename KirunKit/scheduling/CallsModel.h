#pragma once

#include "KirunKit/api/Rooms.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/scheduling/ScheduleForm.h"
#include "KirunKit/shell/SectionModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

namespace kirun {

class AuthSession;

// The signed-in user's planned calls as the service last listed them, and
// the one place through which calls are created, moved and cancelled: each
// change reloads the list before it returns, so every screen shows the new
// state. Main thread only.
class CallsModel : public QObject, public SectionModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY upcomingChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY errorChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
public:
    explicit CallsModel(AuthSession& session, QObject* parent = nullptr);

    // In the service's order, unsorted.
    const QList<UpcomingCall>& upcoming() const { return m_upcoming; }
    int count() const { return int(m_upcoming.size()); }
    // The first load has finished, whatever its outcome.
    bool loaded() const { return m_loaded; }
    // A load of the list runs.
    bool loading() const { return m_loads > 0; }
    // The failure of the last load that failed; none after one that worked.
    const std::optional<APIError>& error() const { return m_error; }
    bool failed() const { return m_error.has_value(); }
    QString errorText() const;

    // Never fails; the outcome shows in the properties. Of overlapping loads
    // the one started last decides the list: an older answer only marks the
    // model loaded, so it cannot hide a call a change just made.
    QCoro::Task<void> load();
    // As a model of the signed-in window: reloaded whenever planned calls
    // changed on the service.
    QCoro::Task<void> reload() override { return load(); }
    QList<Topic> topics() const override { return { Topic::calls }; }
    // POST "/rooms" without password, then reload; raises the service's error
    // unchanged (no reload then).
    QCoro::Task<RoomLink> create(ScheduleForm::Request request);
    QCoro::Task<void> move(
        QString room, QDateTime startsAt, std::optional<qint64> minutes, std::optional<QString> inviteeName);
    QCoro::Task<void> cancel(QString room);

Q_SIGNALS:
    void upcomingChanged();
    void loadedChanged();
    void loadingChanged();
    void errorChanged();

private:
    void setUpcoming(const QList<UpcomingCall>& upcoming);
    void setError(const std::optional<APIError>& error);
    void setLoaded();

    AuthSession& m_session;
    QList<UpcomingCall> m_upcoming;
    bool m_loaded = false;
    std::optional<APIError> m_error;
    quint64 m_latestLoad = 0;
    int m_loads = 0; // loads running
};

} // namespace kirun
