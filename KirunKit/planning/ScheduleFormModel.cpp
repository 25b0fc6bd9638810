#include "KirunKit/planning/ScheduleFormModel.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/Rewatch.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/planning/PersonSearch.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallTimeText.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/scheduling/PlannerProblem.h"
#include "KirunKit/scheduling/PlannerProblemText.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

QString dayWords(const QDateTime& start, const QTimeZone& zone, QStringView skeleton)
{
    const QDateTime local = start.toTimeZone(zone);
    return DateWords::bySkeleton(local.date(), local.time(), interfaceLocaleID(), skeleton);
}

} // namespace

QDateTime asScreenDate(const QDate& date)
{
    return QDateTime(date, QTime(12, 0));
}

ScheduleFormModel::ScheduleFormModel(QObject* parent)
    : QObject(parent)
    , m_search(new PersonSearch(this))
{
    m_now = Clock::current().now();
    m_form.zone = Clock::current().zone();
}

ScheduleFormModel::~ScheduleFormModel() = default;

AppModel* ScheduleFormModel::app() const
{
    return m_app;
}

QObject* ScheduleFormModel::appObject() const
{
    return m_app.data();
}

void ScheduleFormModel::setApp(QObject* app)
{
    auto* model = qobject_cast<AppModel*>(app);
    if (model == m_app)
        return;
    m_app = model;
    Q_EMIT inputsChanged();
}

QObject* ScheduleFormModel::callsObject() const
{
    return m_calls.data();
}

void ScheduleFormModel::setCalls(QObject* calls)
{
    // The zone line follows the list of planned calls.
    if (!rewatch(m_calls, qobject_cast<CallsModel*>(calls), this, [this](CallsModel* model) {
            connect(model, &CallsModel::upcomingChanged, this, &ScheduleFormModel::changed);
        }))
        return;
    Q_EMIT inputsChanged();
}

QObject* ScheduleFormModel::busyObject() const
{
    return m_busy.data();
}

void ScheduleFormModel::setBusy(QObject* busy)
{
    auto* model = qobject_cast<BusyCalendar*>(busy);
    if (model == m_busy)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_busyConnections))
        disconnect(connection);
    m_busyConnections.clear();
    m_busy = model;
    if (m_busy) {
        const auto follow = [this] {
            Q_EMIT busyChanged();
            reactToKeys();
        };
        m_busyConnections = { connect(m_busy, &BusyCalendar::connectedChanged, this, follow),
            connect(m_busy, &BusyCalendar::stateChanged, this, follow),
            connect(m_busy, &BusyCalendar::generationChanged, this, follow),
            connect(m_busy, &BusyCalendar::daysChanged, this, &ScheduleFormModel::busyChanged) };
    }
    Q_EMIT inputsChanged();
    Q_EMIT busyChanged();
}

QObject* ScheduleFormModel::peopleObject() const
{
    return m_people.data();
}

void ScheduleFormModel::setPeople(QObject* people)
{
    if (!rewatch(m_people, qobject_cast<PeopleModel*>(people), this, [this](PeopleModel* model) {
            connect(model, &PeopleModel::peopleChanged, this, &ScheduleFormModel::changed);
        }))
        return;
    Q_EMIT inputsChanged();
}

QVariant ScheduleFormModel::preset() const
{
    return personVariant(m_preset);
}

void ScheduleFormModel::setPreset(const QVariant& preset)
{
    const std::optional<Person> person = personFromVariant(preset);
    if (person == m_preset)
        return;
    m_preset = person;
    Q_EMIT inputsChanged();
}

void ScheduleFormModel::setEditingRoom(const QString& room)
{
    if (room == m_editingRoom)
        return;
    m_editingRoom = room;
    Q_EMIT inputsChanged();
}

void ScheduleFormModel::setInitialStart(const QDateTime& start)
{
    if (start == m_initialStart)
        return;
    m_initialStart = start;
    Q_EMIT inputsChanged();
}

void ScheduleFormModel::setInitialDayOnly(bool dayOnly)
{
    if (dayOnly == m_initialDayOnly)
        return;
    m_initialDayOnly = dayOnly;
    Q_EMIT inputsChanged();
}

void ScheduleFormModel::setReportsDraft(bool reports)
{
    if (reports == m_reportsDraft)
        return;
    m_reportsDraft = reports;
    Q_EMIT inputsChanged();
}

void ScheduleFormModel::setHandsOverNow(bool handsOver)
{
    if (handsOver == m_handsOverNow)
        return;
    m_handsOverNow = handsOver;
    Q_EMIT inputsChanged();
}

void ScheduleFormModel::open()
{
    const Clock& clock = Clock::current();
    m_now = clock.now();
    std::optional<PlanStart> start;
    if (m_initialStart.isValid())
        start = PlanStart { m_initialStart, m_initialDayOnly };
    m_form = PlanRules::initialForm(m_preset, start, m_now, clock.zone());
    m_edited.reset();
    if (!m_editingRoom.isEmpty()) {
        for (const UpcomingCall& call : upcoming()) {
            if (call.room == m_editingRoom) {
                m_edited = call;
                break;
            }
        }
        if (m_edited)
            PlanRules::fitToCall(m_form, *m_edited);
    }
    m_opened = true;
    Q_EMIT inputsChanged();
    Q_EMIT guestNameChanged();
    changed();
}

void ScheduleFormModel::changed()
{
    m_choices = PlanRules::choices(m_people ? m_people->people() : QList<Person> {}, m_preset);
    Q_EMIT formChanged();
    Q_EMIT busyChanged();
    reactToKeys();
}

void ScheduleFormModel::reactToKeys()
{
    if (!m_opened)
        return;
    // The draft: the later start and the length, and nothing else.
    const std::optional<QDateTime> start = m_form.start();
    const QString draftKey
        = QString::number(later() && start ? start->toSecsSinceEpoch() : 0) + u'|' + QString::number(m_form.minutes);
    if (draftKey != m_draftKey) {
        m_draftKey = draftKey;
        if (m_reportsDraft)
            Q_EMIT drafted(later() && start ? *start : QDateTime(), m_form.minutes);
    }
    // The busy times of the chosen day: asked again when the calendar
    // connects or empties its cache.
    const bool connected = m_busy && m_busy->connected();
    const QString busyKey = QString::number(m_form.day.toSecsSinceEpoch()) + u'|' + (connected ? u"true"_s : u"false"_s)
        + u'|' + (later() ? u"true"_s : u"false"_s) + u'|' + QString::number(m_busy ? m_busy->generation() : 0);
    if (busyKey != m_busyKey) {
        m_busyKey = busyKey;
        if (later() && m_busy)
            QCoro::connect(m_busy->loadDay(m_form.day, m_form.zone), m_busy.data(), [] {});
    }
}

void ScheduleFormModel::setLater(bool isLater)
{
    const ScheduleForm::When when = isLater ? ScheduleForm::When::later : ScheduleForm::When::now;
    if (when == m_form.when)
        return;
    m_form.when = when;
    changed();
}

void ScheduleFormModel::setMinutes(int minutes)
{
    if (minutes == m_form.minutes)
        return;
    m_form.minutes = minutes;
    changed();
}

void ScheduleFormModel::setGuestName(const QString& name)
{
    const QString kept = design::graphemeCount(name) > ScheduleForm::maxGuestNameLength
        ? design::trimToLimit(name, ScheduleForm::maxGuestNameLength)
        : name;
    if (kept == m_form.guestName) {
        // A field bound to the name shows what was typed past the limit:
        // the change brings it back to what is kept.
        if (kept != name)
            Q_EMIT guestNameChanged();
        return;
    }
    m_form.guestName = kept;
    Q_EMIT guestNameChanged();
    changed();
}

QVariant ScheduleFormModel::personValue() const
{
    return personVariant(m_form.person);
}

void ScheduleFormModel::choosePerson(const std::optional<Person>& person)
{
    if (person == m_form.person)
        return;
    m_form.person = person;
    changed();
}

void ScheduleFormModel::chooseDay(const QDateTime& day)
{
    if (!day.isValid())
        return;
    const QDateTime start = startOfDay(dayIn(day, m_form.zone), m_form.zone);
    if (start == m_form.day)
        return;
    m_form.day = start;
    changed();
}

void ScheduleFormModel::chooseDate(const QDate& date)
{
    if (!date.isValid())
        return;
    chooseDay(startOfDay(date, m_form.zone));
}

void ScheduleFormModel::chooseTime(int hour, int minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    if (m_form.hour == hour && m_form.minute == minute)
        return;
    m_form.hour = hour;
    m_form.minute = minute;
    changed();
}

void ScheduleFormModel::pickTime(const QDateTime& at)
{
    if (!at.isValid())
        return;
    const QTime clock = at.toTimeZone(m_form.zone).time();
    chooseTime(clock.hour(), clock.minute());
}

QVariantList ScheduleFormModel::days() const
{
    QVariantList list;
    for (const QDateTime& start : ScheduleForm::days(m_now, m_form.zone, 5)) {
        list.append(QVariantMap { { u"start"_s, start }, { u"weekday"_s, dayWords(start, m_form.zone, u"EEE") },
            { u"number"_s, dayWords(start, m_form.zone, u"d") }, { u"chosen"_s, start == m_form.day } });
    }
    return list;
}

bool ScheduleFormModel::otherDay() const
{
    return !ScheduleForm::days(m_now, m_form.zone, 5).contains(m_form.day);
}

QString ScheduleFormModel::otherDayLabel() const
{
    return dayWords(m_form.day, m_form.zone, u"dMMM");
}

QDateTime ScheduleFormModel::firstDate() const
{
    return asScreenDate(dayIn(m_now, m_form.zone));
}

QDateTime ScheduleFormModel::lastDate() const
{
    return asScreenDate(dayIn(m_now.addSecs(ScheduleForm::maxAheadSeconds), m_form.zone));
}

QDateTime ScheduleFormModel::laterStart() const
{
    ScheduleForm asLater = m_form;
    asLater.when = ScheduleForm::When::later;
    return asLater.start().value_or(m_now);
}

QString ScheduleFormModel::timeLabel() const
{
    return ClockText::time(laterStart(), zoneID(), interfaceLocaleID()).value_or(QString());
}

QString ScheduleFormModel::zoneCaption() const
{
    return PlanRules::zoneCaption(m_form.zone, laterStart(), interfaceLocaleID());
}

std::optional<PlanRules::TheirClock> ScheduleFormModel::theirClockValue() const
{
    return PlanRules::theirClock(m_form, upcoming(), interfaceLocaleID());
}

QString ScheduleFormModel::theirName() const
{
    const std::optional<PlanRules::TheirClock> clock = theirClockValue();
    return clock ? clock->name : QString();
}

QString ScheduleFormModel::theirClock() const
{
    const std::optional<PlanRules::TheirClock> clock = theirClockValue();
    return clock ? clock->clock : QString();
}

bool ScheduleFormModel::valid() const
{
    return m_form.isValid(Clock::current().now());
}

bool ScheduleFormModel::hasChanges() const
{
    return m_edited && PlanRules::hasChanges(m_form, *m_edited);
}

QString ScheduleFormModel::editingName() const
{
    return m_edited && m_edited->other ? m_edited->other->name : QString();
}

QString ScheduleFormModel::editingLang() const
{
    return m_edited && m_edited->other && m_edited->other->lang ? m_edited->other->lang->toUpper() : QString();
}

bool ScheduleFormModel::editingGuest() const
{
    return !m_edited || !m_edited->other || !m_edited->other->id;
}

QVariantList ScheduleFormModel::choices() const
{
    QVariantList list;
    for (const Person& person : m_choices)
        list.append(personToVariant(person));
    return list;
}

QString ScheduleFormModel::personDetails() const
{
    return m_form.person ? PlanRules::personDetails(*m_form.person) : QString();
}

QString ScheduleFormModel::detailsOf(const QVariant& person) const
{
    const std::optional<Person> value = personFromVariant(person);
    return value ? PlanRules::personDetails(*value) : QString();
}

QString ScheduleFormModel::busyShows() const
{
    if (!m_busy)
        return {};
    if (m_busy->connected())
        return u"strip"_s;
    return m_busy->available() ? u"offer"_s : QString();
}

QVariant ScheduleFormModel::busyDay() const
{
    return m_busy ? m_busy->dayStateFor(m_form.day, zoneID()) : QVariant();
}

QString ScheduleFormModel::monthTitle(const QDateTime& month) const
{
    return PlanRules::monthTitle(month.date(), interfaceLocaleID());
}

QString ScheduleFormModel::lengthText(int minutes) const
{
    return PersonLabels::minutesText(minutes, interfaceLocaleID());
}

QList<UpcomingCall> ScheduleFormModel::upcoming() const
{
    return m_calls ? m_calls->upcoming() : QList<UpcomingCall> {};
}

void ScheduleFormModel::tick()
{
    m_now = Clock::current().now();
    Q_EMIT formChanged();
}

void ScheduleFormModel::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    Q_EMIT sendingChanged();
}

void ScheduleFormModel::setError(const QString& error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void ScheduleFormModel::submit()
{
    if (m_sending || !m_calls)
        return;
    const QDateTime now = Clock::current().now();
    if (m_edited) {
        if (!m_form.isValid(now))
            return;
        const std::optional<QDateTime> start = m_form.start();
        if (!start)
            return;
        setSending(true);
        setError({});
        QCoro::connect(moveCall(this, m_calls, m_edited->room, *start, m_form.minutes,
                           PlanRules::changedGuestName(m_form, *m_edited)),
            this, [] {});
        return;
    }
    // A call now with a person who has an account is the holder's to start.
    // With nobody chosen the button reads "Create link", so a link is made
    // here (with the typed name) and shown, as for a guest: the holder's
    // call-now has nobody to call and would do nothing.
    if (!later() && m_handsOverNow && m_form.person && m_form.person->id) {
        Q_EMIT nowAsked(personVariant(m_form.person));
        return;
    }
    if (!m_form.isValid(now))
        return;
    setSending(true);
    setError({});
    QCoro::connect(createCall(this, m_calls, m_form.request(), m_form.person), this, [] {});
}

void ScheduleFormModel::cancelCall()
{
    if (m_sending || !m_calls || !m_edited)
        return;
    setSending(true);
    setError({});
    QCoro::connect(cancelRoom(this, m_calls, m_edited->room), this, [] {});
}

QCoro::Task<void> ScheduleFormModel::createCall(QPointer<ScheduleFormModel> self, QPointer<CallsModel> calls,
    ScheduleForm::Request request, std::optional<Person> person)
{
    std::optional<RoomLink> link;
    QString problem;
    try {
        link = co_await calls->create(std::move(request));
    } catch (const std::exception&) {
        problem = plannerProblemMessage(plannerProblem(std::current_exception()));
    }
    if (!self)
        co_return;
    if (link)
        Q_EMIT self->done(linkToVariant(*link), personVariant(person));
    else
        self->setError(problem);
    if (self)
        self->setSending(false);
}

QCoro::Task<void> ScheduleFormModel::moveCall(QPointer<ScheduleFormModel> self, QPointer<CallsModel> calls,
    QString room, QDateTime start, int minutes, std::optional<QString> guestName)
{
    bool moved = false;
    QString problem;
    try {
        co_await calls->move(std::move(room), std::move(start), minutes, std::move(guestName));
        moved = true;
    } catch (const std::exception&) {
        problem = plannerProblemMessage(plannerProblem(std::current_exception()));
    }
    if (!self)
        co_return;
    if (moved)
        Q_EMIT self->saved();
    else
        self->setError(problem);
    if (self)
        self->setSending(false);
}

QCoro::Task<void> ScheduleFormModel::cancelRoom(
    QPointer<ScheduleFormModel> self, QPointer<CallsModel> calls, QString room)
{
    bool cancelled = false;
    QString problem;
    try {
        co_await calls->cancel(std::move(room));
        cancelled = true;
    } catch (const std::exception&) {
        problem = plannerProblemMessage(plannerProblem(std::current_exception()));
    }
    if (!self)
        co_return;
    if (cancelled)
        Q_EMIT self->saved();
    else
        self->setError(problem);
    if (self)
        self->setSending(false);
}

} // namespace kirun

#include "moc_ScheduleFormModel.cpp"
