/*
 * Fetches busy days from the service and caches them, along with whether a calendar is linked. A
 * day load claims its key in m_asking, awaits the answer and stores it in m_days; emptying the
 * cache raises m_generation, which makes answers still under way stale. Methods here are
 * coroutines that can outlive the object, so they hold a QPointer and test it after the wait
 * before touching members.
 */
#include "KirunKit/scheduling/BusyCalendar.h"

#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/core/ZoneID.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

namespace kirun {

BusyCalendar::BusyCalendar(AuthSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{ }

QString BusyCalendar::dayKey(const QDateTime& date, const QTimeZone& zone)
{
    // The zone decides the day: 23:30 UTC on 29 March 2025 is already "2025-03-30" in Berlin.
    const QDate day = dayIn(date, zone);
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

QString BusyCalendar::cacheKey(const QDateTime& date, const QTimeZone& zone)
{
    return dayKey(date, zone) + u'|' + QString::fromUtf8(zone.id());
}

void BusyCalendar::setConnected(bool connected)
{
    if (connected == m_connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged();
}

void BusyCalendar::emptyCache()
{
    // A fetch still running belongs to the old cache: its answer is dropped
    // and its key no longer holds back a new request.
    m_asking.clear();
    // Raised before any signal goes out, because a listener may call loadDay at once and that
    // request must carry the new number.
    ++m_generation;
    if (!m_days.isEmpty()) {
        m_days.clear();
        Q_EMIT daysChanged();
    }
    Q_EMIT generationChanged();
}

QCoro::Task<void> BusyCalendar::refresh()
{
    emptyCache();
    const QPointer<BusyCalendar> self(this);
    try {
        const APIRequest<CalendarState> request = Endpoints::calendarState();
        const CalendarState state = co_await m_session.send(request, this);
        if (!self)
            co_return;
        setConnected(state.connected);
        if (state.available != m_available || state.clientId != m_clientID || state.scope != m_scope) {
            m_available = state.available;
            m_clientID = state.clientId;
            m_scope = state.scope;
            Q_EMIT stateChanged();
        }
    } catch (const std::exception&) {
        // Swallowed: the flags stay as they were, the cache stays empty.
    }
}

// The code is taken by value since the coroutine may still be suspended after the caller's string
// is gone. A failed request throws out of the wait and leaves the flag and cache untouched.
QCoro::Task<void> BusyCalendar::connect(QString code)
{
    const APIRequest<QMap<QString, bool>> request = Endpoints::connectGoogleCalendar(code);
    const QPointer<BusyCalendar> self(this);
    co_await m_session.send(request, this);
    if (!self)
        co_return;
    // The flag goes first: views ask for days again on generationChanged, and loadDay turns them
    // away while not connected.
    setConnected(true);
    emptyCache();
}

QCoro::Task<void> BusyCalendar::disconnect()
{
    const APIRequest<Empty> request = Endpoints::disconnectCalendar();
    const QPointer<BusyCalendar> self(this);
    co_await m_session.send(request, this);
    if (!self)
        co_return;
    // Cleared before the cache empties, so day loads started by generationChanged end at once.
    setConnected(false);
    emptyCache();
}

QCoro::Task<void> BusyCalendar::loadDay(QDateTime day, QTimeZone zone)
{
    if (!m_connected)
        co_return;
    const QString key = cacheKey(day, zone);
    // A failed day is cached too, so it is not asked for again until the cache empties.
    if (m_days.contains(key) || m_asking.contains(key))
        co_return;
    // Remembered across the wait. If a load starts at generation 3 and a refresh raises it to 4,
    // the old answer returns below without removing the key, which may by then belong to a newer
    // request.
    const int generation = m_generation;
    m_asking.insert(key, generation);
    const QPointer<BusyCalendar> self(this);

    std::optional<DayState> state;
    bool unlinked = false;
    try {
        const APIRequest<BusyDay> request = Endpoints::busyDay(dayKey(day, zone), QString::fromUtf8(zone.id()));
        const BusyDay answer = co_await m_session.send(request, this);
        state = DayState::busy(answer.busy);
    } catch (const APIError& error) {
        if (error.isCancelled())
            co_return; // the calendar is gone
        // These two kinds mean the link itself is missing, not that one day failed, so the whole
        // calendar is set to disconnected below.
        unlinked = error.kind() == APIError::Kind::notFound || error.kind() == APIError::Kind::conflict;
        if (!unlinked)
            state = DayState::failed();
    } catch (const std::exception&) {
        state = DayState::failed();
    }

    if (!self)
        co_return; // the calendar went while the request ran
    // An answer to an emptied cache is old news: a refresh, connect or
    // disconnect happened meanwhile.
    if (generation != m_generation)
        co_return;
    m_asking.remove(key);
    if (unlinked) {
        setConnected(false);
        emptyCache();
        co_return;
    }
    // The state is set on every path that gets here: an answer or a failure fills it, and the
    // unlinked case has returned.
    m_days.insert(key, *state);
    Q_EMIT daysChanged();
}

std::optional<BusyCalendar::DayState> BusyCalendar::dayState(const QDateTime& day, const QTimeZone& zone) const
{
    const auto found = m_days.constFind(cacheKey(day, zone));
    if (found == m_days.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace kirun

namespace kirun {

QVariant BusyCalendar::dayStateFor(const QDateTime& day, const QString& zoneID) const
{
    const std::optional<QTimeZone> zone = zoneNamed(zoneID);
    // An unknown zone gives an invalid QVariant, distinct from the null that stands for a day not
    // yet fetched.
    if (!zone)
        return {};
    const std::optional<DayState> state = dayState(day, *zone);
    if (!state)
        return QVariant::fromValue(nullptr);
    if (state->kind == DayState::Kind::failed)
        return QStringLiteral("failed");
    QVariantList blocks;
    for (const BusyBlock& block : state->blocks)
        blocks.append(QVariantMap { { QStringLiteral("start"), block.start }, { QStringLiteral("end"), block.end } });
    return blocks;
}

void BusyCalendar::requestDay(const QDateTime& day, const QString& zoneID)
{
    // The returned task is dropped; the coroutine runs on by itself and handles request errors
    // inside.
    if (const std::optional<QTimeZone> zone = zoneNamed(zoneID))
        loadDay(day, *zone);
}

} // namespace kirun

#include "moc_BusyCalendar.cpp"
