#pragma once

#include "KirunKit/api/Scheduling.h"
#include "KirunKit/shell/SectionModel.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <optional>

namespace kirun {

class AuthSession;

// The app's view of the user's connected Google calendar: whether linking is
// offered and done, what the linking step needs, and the busy intervals of
// one day at a time, cached per day and zone. The service keeps the link and
// reads the calendar; the app never holds a calendar token. Main thread only.
class BusyCalendar : public QObject, public SectionModel
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool available READ available NOTIFY stateChanged)
    Q_PROPERTY(QString clientID READ clientIDText NOTIFY stateChanged)
    // Bumped each time the cache empties. Views put it into the keys of
    // their day loads, so an emptied cache makes them ask again.
    Q_PROPERTY(int generation READ generation NOTIFY generationChanged)
public:
    // The cached state of one day.
    struct DayState
    {
        enum class Kind { busy, failed };
        Kind kind = Kind::busy;
        QList<BusyBlock> blocks; // as sent: not sorted, clipped or merged; empty for a free day

        static DayState busy(QList<BusyBlock> blocks) { return { Kind::busy, std::move(blocks) }; }
        static DayState failed() { return { Kind::failed, {} }; }
        friend bool operator==(const DayState&, const DayState&) = default;
    };

    explicit BusyCalendar(AuthSession& session, QObject* parent = nullptr);

    bool connected() const { return m_connected; }
    bool available() const { return m_available; }
    const std::optional<QString>& clientID() const { return m_clientID; }
    QString clientIDText() const { return m_clientID.value_or(QString()); }
    const std::optional<QString>& scope() const { return m_scope; }
    int generation() const { return m_generation; }
    // The cache, by day key ("2025-03-30|Europe/Berlin").
    const QHash<QString, DayState>& days() const { return m_days; }
    bool isAsking(const QString& key) const { return m_asking.contains(key); }

    // Empties the cache, then reads the calendar's state; never fails.
    QCoro::Task<void> refresh();
    using SectionModel::refresh;
    // As a model of the signed-in window: refreshed when the window starts
    // and when the app comes to the front.
    QCoro::Task<void> reload() override { return refresh(); }
    // Hands the server authorisation code to the service; raises its error.
    QCoro::Task<void> connect(QString code);
    QCoro::Task<void> disconnect();
    // Fills the cache for the day of `day` in `zone`: nothing while not
    // connected, or when the day is cached or being fetched.
    QCoro::Task<void> loadDay(QDateTime day, QTimeZone zone);
    std::optional<DayState> dayState(const QDateTime& day, const QTimeZone& zone) const;

    // For views: the same, by zone id. null while not fetched, "failed", or
    // the day's intervals as a list of {start, end}.
    Q_INVOKABLE QVariant dayStateFor(const QDateTime& day, const QString& zoneID) const;
    // Starts loadDay for a day in a zone given by id; nothing for an unknown zone.
    Q_INVOKABLE void requestDay(const QDateTime& day, const QString& zoneID);

    // The day of `date` in `zone` as "YYYY-MM-DD" (also the request's "day").
    static QString dayKey(const QDateTime& date, const QTimeZone& zone);
    // The cache key: dayKey, "|" and the zone's id.
    static QString cacheKey(const QDateTime& date, const QTimeZone& zone);

Q_SIGNALS:
    void connectedChanged();
    void stateChanged();
    void daysChanged();
    void generationChanged();

private:
    void setConnected(bool connected);
    // Drops every cached day and every claim of a running fetch.
    void emptyCache();

    AuthSession& m_session;
    bool m_connected = false;
    bool m_available = false;
    std::optional<QString> m_clientID;
    std::optional<QString> m_scope;
    QHash<QString, DayState> m_days;
    QHash<QString, int> m_asking; // key -> the generation that asked
    int m_generation = 0;
};

} // namespace kirun
