/*
 * Prepares the calls panel for QML as plain maps: the list of calls, the next call, a month page
 * and a few days of columns. Changes in the calls, the minute, the language, the day or the month
 * lead to refresh, which rebuilds all of these and ends in refreshWeek; a draft, a hidden call or
 * new busy times need only refreshWeek. Each result is compared with the held one, and its signal
 * goes out only on a difference. Busy times are fetched separately by loadShownDays, and come back
 * into the week through the calendar's own signal.
 */
#include "CallsScreen.h"

#include "KirunKit/calls/CallsList.h"
#include "KirunKit/calls/FourDays.h"
#include "KirunKit/calls/MonthPage.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// An absent text becomes an invalid variant, which QML reads as undefined, so it stays distinct
// from a text that is there but empty.
QVariant optionalText(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

QString timingKind(CallsList::Timing::Kind kind)
{
    switch (kind) {
    case CallsList::Timing::Kind::soon:
        return u"soon"_s;
    case CallsList::Timing::Kind::started:
        return u"started"_s;
    case CallsList::Timing::Kind::detail:
        break;
    }
    // Reached by `detail` and by a value outside the three names, so QML gets a usable kind either
    // way.
    return u"detail"_s;
}

QVariantMap lineOf(const UpcomingCall& call, const QDateTime& now, const QTimeZone& zone, const QString& localeID)
{
    // Every word and clock time of the section follows the interface
    // language: a German interface shows German weekdays and a 24-hour clock
    // whatever the device's own locale is.
    const CallsList::Timing timing = CallsList::timing(call, now, zone, localeID);
    // Only the shown clock time is moved into the zone; the call map keeps startsAt as the call
    // holds it.
    const QDateTime local = call.startsAt.toTimeZone(zone);
    return { { u"call"_s, callToVariant(call) }, { u"room"_s, call.room },
        { u"time"_s, DateWords::shortTime(local.date(), local.time(), localeID) }, { u"timing"_s, timing.text },
        { u"timingKind"_s, timingKind(timing.kind) }, { u"canJoin"_s, CallsList::canJoin(call, now) },
        { u"canEdit"_s, CallsList::canEdit(call, now) }, { u"showReply"_s, call.role == u"host" } };
}

} // namespace

// The flat form of a call that QML receives, both inside each line and from call(). Keys that
// start with `other` exist only when the call has another person, so `hasOther` is to be read
// first.
QVariantMap callToVariant(const UpcomingCall& call)
{
    QVariantMap map { { u"room"_s, call.room }, { u"url"_s, call.url }, { u"startsAt"_s, call.startsAt },
        { u"opensAt"_s, call.opensAt }, { u"role"_s, call.role },
        { u"minutes"_s, call.minutes ? QVariant(qlonglong(*call.minutes)) : QVariant() },
        { u"reply"_s, optionalText(call.reply) }, { u"hasOther"_s, call.other.has_value() } };
    if (call.other) {
        map.insert(u"otherId"_s, optionalText(call.other->id));
        map.insert(u"otherName"_s, call.other->name);
        map.insert(u"otherLang"_s, optionalText(call.other->lang));
        map.insert(u"otherTz"_s, optionalText(call.other->tz));
        map.insert(u"otherHasApp"_s, call.other->hasApp);
    }
    return map;
}

CallsScreen::CallsScreen(QObject* parent)
    : QObject(parent)
{
    const Clock& clock = Clock::current();
    // The day and the month must be set before the refresh below, since the month page and the
    // week are built from them.
    m_day = startOfDay(dayIn(clock.now(), clock.zone()), clock.zone());
    m_month = CallsCalendar::monthStart(clock.now(), clock.zone());
    connect(&m_ticker, &MinuteTicker::ticked, this, &CallsScreen::refresh);
    // The words are baked into the maps, so a change of language has to rebuild them.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, &CallsScreen::refresh);
    refresh();
}

QObject* CallsScreen::calls() const
{
    return m_calls.data();
}

void CallsScreen::setCalls(QObject* calls)
{
    auto* model = qobject_cast<CallsModel*>(calls);
    if (model == m_calls)
        return;
    // The old model's connections are dropped by handle, or a replaced model that lives on would
    // keep refreshing this screen. The handles are then cleared, so the next change starts with
    // just the new ones.
    for (const QMetaObject::Connection& connection : std::as_const(m_callsConnections))
        disconnect(connection);
    m_callsConnections.clear();
    m_calls = model;
    if (model) {
        m_callsConnections = { connect(model, &CallsModel::upcomingChanged, this, &CallsScreen::refresh),
            connect(model, &CallsModel::loadedChanged, this, &CallsScreen::listStateChanged),
            connect(model, &CallsModel::loadingChanged, this, &CallsScreen::listStateChanged),
            connect(model, &CallsModel::errorChanged, this, &CallsScreen::listStateChanged) };
    }
    // The state depends on which model is set, so it is announced here as well as on the model's
    // own changes. The refresh comes last and rebuilds the lines from the new list, or from an
    // empty one when there is no model.
    Q_EMIT callsChanged();
    Q_EMIT listStateChanged();
    refresh();
}

QString CallsScreen::listState() const
{
    // The order of the tests decides what shows. Before the first load it is `loading`; a failed
    // list being asked for again goes back to `loading`; a good list being reloaded stays `ready`,
    // so the calls don't vanish during a reload.
    if (!m_calls || !m_calls->loaded())
        return u"loading"_s;
    if (m_calls->failed())
        return m_calls->loading() ? u"loading"_s : u"failed"_s;
    return u"ready"_s;
}

QString CallsScreen::errorText() const
{
    // `failed` is returned only with a model set, which is what makes the use of m_calls here
    // valid.
    return listState() == u"failed" ? m_calls->errorText() : QString();
}

QObject* CallsScreen::busy() const
{
    return m_busy.data();
}

void CallsScreen::setBusy(QObject* busy)
{
    auto* calendar = qobject_cast<BusyCalendar*>(busy);
    if (calendar == m_busy)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_busyConnections))
        disconnect(connection);
    m_busyConnections.clear();
    m_busy = calendar;
    if (calendar) {
        m_busyConnections << connect(calendar, &BusyCalendar::daysChanged, this, &CallsScreen::refreshWeek)
                          << connect(calendar, &BusyCalendar::generationChanged, this, &CallsScreen::loadShownDays)
                          << connect(calendar, &BusyCalendar::connectedChanged, this, &CallsScreen::loadShownDays);
    }
    // A new calendar may have the same generation and connection state as the old one. Without
    // clearing the key, the days would look already asked for and the new calendar would not load
    // them.
    m_loadKey.clear();
    Q_EMIT busyChanged();
    loadShownDays();
    // Needed even when nothing is loaded: without a calendar the old busy blocks have to leave the
    // columns.
    refreshWeek();
}

QObject* CallsScreen::people() const
{
    return m_people.data();
}

void CallsScreen::setPeople(QObject* people)
{
    auto* model = qobject_cast<PeopleModel*>(people);
    if (model == m_people)
        return;
    m_people = model;
    Q_EMIT peopleChanged();
}

// The starting values for changing a call, taken from the first call with that room. An empty map
// means the room is no longer in the list.
QVariantMap CallsScreen::changeSeed(const QString& room) const
{
    for (const UpcomingCall& call : upcoming()) {
        if (call.room == room) {
            const CallsList::ChangeSeed seed = CallsList::changeSeed(call);
            return { { u"minutes"_s, seed.minutes }, { u"guestName"_s, seed.guestName } };
        }
    }
    return {};
}

void CallsScreen::callNow(const QVariant& person)
{
    if (!m_people)
        return;
    const QVariantMap wanted = person.toMap();
    const QString id = wanted.value(u"id"_s).toString();
    const QString name = wanted.value(u"name"_s).toString();
    for (const Person& known : m_people->people()) {
        // With an id, only the id counts, so two people of the same name are told apart. Without
        // one, the name matches only people who have no id themselves; a namesake with an id is
        // passed over.
        if (id.isEmpty() ? (!known.id && known.name == name) : known.id == id) {
            // Not tied to the panel: the room still opens after it closed.
            QCoro::connect(startCall(known), this, [] {});
            return;
        }
    }
}

void CallsScreen::postScheduledNote(const QVariant& link, const QVariant& person)
{
    if (m_people)
        m_people->postScheduledNoteFor(link, person);
}

// The person is taken by value because the coroutine outlives the loop in callNow, whose reference
// points into a list that may be gone by the time the call is answered.
QCoro::Task<void> CallsScreen::startCall(Person person)
{
    // The screen can be destroyed while the request is waiting, so it is reached through a guarded
    // pointer and tested again before the signal.
    QPointer<CallsScreen> self(this);
    QPointer<PeopleModel> people = m_people;
    std::optional<QUrl> url;
    try {
        url = (co_await people->startCall(std::move(person))).url;
    } catch (const APIError&) {
        // A refused request ends here without roomReady.
        co_return;
    }
    if (self && url)
        Q_EMIT self->roomReady(url->toString());
}

void CallsScreen::setDay(const QDateTime& day)
{
    if (!day.isValid() || day == m_day)
        return;
    m_day = day;
    Q_EMIT dayChanged();
    // Busy times are asked for first, then everything is drawn with what is known now; days that
    // arrive later redraw the week through daysChanged.
    loadShownDays();
    refresh();
}

void CallsScreen::setMonth(const QDateTime& month)
{
    // Any moment in a month stands for that month: a date on the 17th is brought to the month's
    // start first, so choosing another day of the shown month changes nothing.
    const QDateTime start = CallsCalendar::monthStart(month, Clock::current().zone());
    if (!start.isValid() || start == m_month)
        return;
    m_month = start;
    Q_EMIT monthChanged();
    refresh();
}

QVariant CallsScreen::draft() const
{
    if (!m_draft)
        return {};
    return QVariantMap { { u"start"_s, m_draft->start }, { u"minutes"_s, m_draft->minutes } };
}

// Takes a map of start and minutes. Anything without a valid start, such as undefined or an empty
// map, removes the draft; a missing length reads as 0.
void CallsScreen::setDraft(const QVariant& draft)
{
    std::optional<MacDraft> value;
    const QVariantMap map = draft.toMap();
    const QDateTime start = map.value(u"start"_s).toDateTime();
    if (start.isValid())
        value = MacDraft { start, map.value(u"minutes"_s).toInt() };
    if (value == m_draft)
        return;
    m_draft = value;
    Q_EMIT draftChanged();
    refreshWeek();
}

void CallsScreen::setHiding(const QString& hiding)
{
    if (hiding == m_hiding)
        return;
    m_hiding = hiding;
    Q_EMIT hidingChanged();
    refreshWeek();
}

QList<UpcomingCall> CallsScreen::upcoming() const
{
    return m_calls ? m_calls->upcoming() : QList<UpcomingCall>();
}

void CallsScreen::load()
{
    if (m_calls)
        QCoro::connect(m_calls->load(), this, [] {});
}

QVariant CallsScreen::call(const QString& room) const
{
    for (const UpcomingCall& call : upcoming()) {
        if (call.room == room)
            return callToVariant(call);
    }
    return {};
}

// Asks the clock afresh instead of reading the line's `canEdit`, which was worked out at the last
// refresh and may have run out since. A room that is not in the list can't be changed.
bool CallsScreen::opensChange(const QString& room) const
{
    const QDateTime now = Clock::current().now();
    for (const UpcomingCall& call : upcoming()) {
        if (call.room == room)
            return CallsList::canEdit(call, now);
    }
    return false;
}

QDateTime CallsScreen::defaultStart(const QVariant& day) const
{
    const Clock& clock = Clock::current();
    const QDateTime chosen = day.toDateTime();
    // An invalid or missing day is passed on as no choice, leaving the day to CallsList.
    return CallsList::defaultStart(
        chosen.isValid() ? std::optional(chosen) : std::nullopt, upcoming(), clock.now(), clock.zone());
}

// The height y is read on the same hour scale, hour(), that the columns are drawn with; both must
// use it or a click would land on another time. Undefined means no slot there.
QVariant CallsScreen::pickSlot(const QDateTime& day, double y) const
{
    const Clock& clock = Clock::current();
    const std::optional<QDateTime> slot = FourDays::pickSlot(day, y, hour(), clock.now(), clock.zone());
    return slot ? QVariant(*slot) : QVariant();
}

QVariant CallsScreen::slotPlace(const QVariant& slot) const
{
    const QDateTime start = slot.toDateTime();
    if (!start.isValid())
        return {};
    const QTimeZone zone = Clock::current().zone();
    const QDate date = dayIn(start, zone);
    const QList<QDateTime> shown = FourDays::days(m_day, zone);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Days are matched by date in the clock's zone, not by instant, so a slot at 15:00 finds
        // the column whose day began at midnight. A slot outside the shown days gives undefined.
        if (dayIn(shown[i], zone) == date)
            return QVariantMap { { u"index"_s, int(i) }, { u"y"_s, FourDays::yOffset(start, date, zone, hour()) } };
    }
    return {};
}

void CallsScreen::shiftDays(int days)
{
    const QTimeZone zone = Clock::current().zone();
    // Counts from the first shown day, not from m_day, which may be a later one in the same range.
    // dayStartAfter works in the zone, so the result is given as a day's start there.
    setDay(dayStartAfter(FourDays::firstDay(m_day, zone), days, zone));
}

void CallsScreen::showToday()
{
    const Clock& clock = Clock::current();
    setDay(startOfDay(dayIn(clock.now(), clock.zone()), clock.zone()));
}

void CallsScreen::pageMonth(int months)
{
    setMonth(CallsCalendar::addingMonths(m_month, months, Clock::current().zone()));
}

// The hour the week view opens at. With today among the shown days it is one hour before now:
// 14:20 gives 13, and 00:30 would give -1 and is held at 0. Other ranges open at 8.
int CallsScreen::firstHour() const
{
    const Clock& clock = Clock::current();
    const QDateTime now = clock.now();
    const QDate today = dayIn(now, clock.zone());
    for (const QDateTime& day : FourDays::days(m_day, clock.zone())) {
        if (dayIn(day, clock.zone()) == today)
            return std::max(now.toTimeZone(clock.zone()).time().hour() - 1, 0);
    }
    return 8;
}

void CallsScreen::refresh()
{
    const Clock& clock = Clock::current();
    const QTimeZone zone = clock.zone();
    // The list and the week take their time from the ticker, so everything timed in them belongs
    // to the same tick.
    const QDateTime now = m_ticker.now();
    const QString localeID = interfaceLocaleID();
    const QList<UpcomingCall> calls = upcoming();

    QVariantList lines;
    for (const CallsList::Line& line : CallsList::lines(calls, now, zone, localeID)) {
        QVariantMap map = lineOf(line.call, now, zone, localeID);
        // A line without a heading of its own still gets the key, with an empty text, so the maps
        // all have the same shape.
        map.insert(u"heading"_s, line.heading ? line.heading->toUpper() : QString());
        map.insert(u"firstHeading"_s, line.firstHeading);
        lines << map;
    }
    // Refreshes come with every tick, mostly with equal content; comparing first spares QML from
    // rebuilding its items for nothing.
    if (lines != m_lines) {
        m_lines = lines;
        Q_EMIT linesChanged();
    }

    // Stays undefined when there is no next call, which also clears the one shown before.
    QVariant next;
    if (const std::optional<qsizetype> index = CallsList::nextCall(calls, now)) {
        QVariantMap map = lineOf(calls[*index], now, zone, localeID);
        map.insert(u"title"_s, CallsList::title(calls[*index], zone, localeID));
        next = map;
    }
    if (next != m_next) {
        m_next = next;
        Q_EMIT nextChanged();
    }

    const MonthPage page = MonthPage::make(m_month, m_day, calls, clock.now(), zone, interfaceLocaleID());
    QVariantList cells;
    for (const MonthCell& cell : page.cells) {
        cells << QVariantMap { { u"blank"_s, cell.blank }, { u"day"_s, cell.day }, { u"number"_s, cell.number },
            { u"today"_s, cell.today }, { u"picked"_s, cell.picked }, { u"closed"_s, cell.closed },
            { u"hasCall"_s, cell.hasCall }, { u"label"_s, cell.label } };
    }
    const QVariantMap monthPage { { u"title"_s, page.title }, { u"weekdays"_s, page.weekdays }, { u"cells"_s, cells },
        { u"canGoBack"_s, page.canGoBack }, { u"canGoForward"_s, page.canGoForward } };
    if (monthPage != m_monthPage) {
        m_monthPage = monthPage;
        Q_EMIT monthPageChanged();
    }
    // The week has its own comparison, so running it after each refresh emits nothing when its
    // columns are unchanged.
    refreshWeek();
}

void CallsScreen::refreshWeek()
{
    const Clock& clock = Clock::current();
    const QTimeZone zone = clock.zone();
    const QDateTime now = m_ticker.now();
    const QString localeID = interfaceLocaleID();

    QVariantList header;
    for (const FourDays::HeaderCell& cell : FourDays::header(m_day, now, zone, localeID)) {
        const QString tone = cell.tone == FourDays::HeaderCell::Tone::today ? u"today"_s
            : cell.tone == FourDays::HeaderCell::Tone::past                 ? u"past"_s
                                                                            : u"future"_s;
        header << QVariantMap { { u"day"_s, cell.day }, { u"weekday"_s, cell.weekday }, { u"number"_s, cell.number },
            { u"tone"_s, tone } };
    }

    FourDays::ColumnInput input;
    input.calls = upcoming();
    input.draft = m_draft;
    // The field is set only when a room is named; otherwise it keeps its default and no card is
    // singled out.
    if (!m_hiding.isEmpty())
        input.hiding = m_hiding;
    input.hour = hour();
    QVariantList columns;
    for (const QDateTime& day : FourDays::days(m_day, zone)) {
        // The input is shared by all the columns and only its busy blocks differ. They are emptied
        // for each day, or a day not loaded yet would show the blocks of the day before it.
        input.busy.clear();
        if (m_busy) {
            if (const std::optional<BusyCalendar::DayState> state = m_busy->dayState(day, zone))
                input.busy = state->blocks;
        }
        const FourDays::Column column = FourDays::column(day, input, now, zone, localeID);
        QVariantList cards;
        for (const FourDays::Card& card : column.cards) {
            cards << QVariantMap { { u"room"_s, card.room }, { u"y"_s, card.y }, { u"height"_s, card.height },
                { u"half"_s, card.half }, { u"stacked"_s, card.stacked }, { u"time"_s, card.time },
                { u"name"_s, card.name } };
        }
        QVariantList busy;
        for (const FourDays::Busy& block : column.busy)
            busy << QVariantMap { { u"y"_s, block.y }, { u"height"_s, block.height } };
        QVariantMap map { { u"day"_s, column.day }, { u"past"_s, column.past }, { u"today"_s, column.today },
            { u"nowY"_s, column.nowY ? QVariant(*column.nowY) : QVariant() }, { u"cards"_s, cards },
            { u"busy"_s, busy } };
        // The `draft` key exists only in a column that holds the draft, while `nowY` is always
        // there and undefined where no line for the present time belongs.
        if (column.draft) {
            map.insert(u"draft"_s,
                QVariantMap { { u"y"_s, column.draft->y }, { u"height"_s, column.draft->height },
                    { u"clash"_s, column.draft->clash }, { u"text"_s, column.draft->text } });
        }
        columns << map;
    }
    const QVariantMap week { { u"title"_s, FourDays::rangeTitle(m_day, zone, localeID) }, { u"header"_s, header },
        { u"hours"_s, FourDays::hourLabels(localeID) }, { u"columns"_s, columns },
        { u"firstDay"_s, FourDays::firstDay(m_day, zone) } };
    if (week != m_week) {
        m_week = week;
        Q_EMIT weekChanged();
    }
}

void CallsScreen::loadShownDays()
{
    if (!m_busy)
        return;
    // Keyed by the first shown day and the busy cache's generation: an
    // emptied cache (the app came to the front) asks for the days again.
    const QTimeZone zone = Clock::current().zone();
    // The connection state is part of the key too, so connecting a calendar asks again for days
    // already tried. If the generation goes from 4 to 5 with the same days shown, the key differs
    // and they are loaded once more; a repeated signal with nothing new stops at the comparison.
    const QString key = FourDays::firstDay(m_day, zone).toString(Qt::ISODate) + u'|'
        + QString::number(m_busy->generation()) + u'|' + (m_busy->connected() ? u'1' : u'0');
    if (key == m_loadKey)
        return;
    m_loadKey = key;
    // Raising the run number retires the run before it. The list of days is handed over by value,
    // since the coroutine goes on after this method returns.
    QCoro::connect(loadDays(FourDays::days(m_day, zone), ++m_loadRun), this, [] {});
}

QCoro::Task<void> CallsScreen::loadDays(QList<QDateTime> days, quint64 run)
{
    QPointer<CallsScreen> self(this);
    const QTimeZone zone = Clock::current().zone();
    // One day after another; a newer run takes over.
    for (const QDateTime& day : days) {
        // Tested before each day because the wait in between may have seen the screen destroyed,
        // another range chosen or the calendar removed. The screen is tested first, as the other
        // two are read through it. A replaced run still finishes the day it is waiting for, then
        // stops.
        if (!self || self->m_loadRun != run || !self->m_busy)
            co_return;
        QPointer<BusyCalendar> busy = self->m_busy;
        co_await busy->loadDay(day, zone);
    }
}

} // namespace kirun

#include "moc_CallsScreen.cpp"
