/*
 * Runs a card that shows, sends and answers a call proposal with one person. Once the setters have
 * given it an app and a person id, appear() makes the ProposalModel, and its signals are passed on
 * as shownChanged, upon which shows(), title() and whenLine() are read anew. send(), accept() and
 * decline() meet in start(), which lets one piece of work run at a time, and perform() awaits the
 * model, then settles the problem line and the busy flag. The picked time is a single instant,
 * m_at, read in the zone of the current Clock.
 */
#include "KirunKit/planning/ProposalCardModel.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/planning/PlanRules.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/planning/ScheduleFormModel.h"
#include "KirunKit/scheduling/CallTimeText.h"
#include "KirunKit/scheduling/ProposalModel.h"

using namespace Qt::StringLiterals;

namespace kirun {

ProposalCardModel::ProposalCardModel(QObject* parent)
    : QObject(parent)
    , m_at(defaultStart(Clock::current().now(), Clock::current().zone()))
{ }

ProposalCardModel::~ProposalCardModel() = default;

ProposalModel* ProposalCardModel::model() const
{
    return m_model;
}

QDateTime ProposalCardModel::defaultStart(const QDateTime& now, const QTimeZone& zone)
{
    // 24 elapsed hours, so across a clock change the wall time differs from that of now.
    const QDateTime ahead = now.addSecs(86'400);
    const QTime clock = ahead.toTimeZone(zone).time();
    // A time within the first minute of an hour is taken as it is, with its seconds.
    if (clock.minute() == 0)
        return ahead;
    // From 14:20:30.250 a day ahead, 1230 seconds are past the hour; adding 2370 gives
    // 15:00:00.250, and taking off the 250 ms gives 15:00 sharp.
    const qint64 pastTheHour = qint64(clock.minute()) * 60 + clock.second();
    return ahead.addSecs(3600 - pastTheHour).addMSecs(-clock.msec());
}

std::optional<QString> ProposalCardModel::problemText(const APIError& error)
{
    const auto planner = [](const char* key) { return interfaceText(StringTable::planner, key); };
    const QString& code = error.message();
    if (error.kind() == APIError::Kind::invalid && code == u"starts_at_out_of_range")
        return planner(QT_TRANSLATE_NOOP("Planner", "Choose a time ahead."));
    // The codes below count for conflicts alone; any other error gives none, so that failureText
    // can move on to its general wording.
    if (error.kind() != APIError::Kind::conflict)
        return std::nullopt;
    if (code == u"proposal_open")
        return planner(QT_TRANSLATE_NOOP("Planner", "You have already proposed a time. Wait for the answer."));
    if (code == u"proposal_past")
        return planner(QT_TRANSLATE_NOOP("Planner", "This time has already passed."));
    if (code == u"proposal_closed")
        return planner(QT_TRANSLATE_NOOP("Planner", "This proposal is no longer open."));
    if (code == u"already_people")
        return planner(QT_TRANSLATE_NOOP("Planner", "You already talk: plan the call in the planner."));
    return std::nullopt;
}

QString ProposalCardModel::failureText(const QString& name, const APIError& error)
{
    // The first text found wins: the request wording, which is given the name, then the proposal
    // codes, then the error's own message.
    if (std::optional<QString> text = PersonLabels::requestErrorText(name, error))
        return *text;
    if (std::optional<QString> text = problemText(error))
        return *text;
    return error.userMessage();
}

QString ProposalCardModel::minutesLabel(int minutes)
{
    return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "%1 min"))
        .arg(interfaceNumber(minutes));
}

QObject* ProposalCardModel::appObject() const
{
    return m_app.data();
}

void ProposalCardModel::setApp(QObject* app)
{
    // An object that is no AppModel casts to null and so clears the app.
    auto* model = qobject_cast<AppModel*>(app);
    if (model == m_app)
        return;
    m_app = model;
    Q_EMIT inputsChanged();
}

void ProposalCardModel::setPersonId(const QString& id)
{
    if (id == m_personId)
        return;
    m_personId = id;
    Q_EMIT inputsChanged();
}

void ProposalCardModel::setPersonName(const QString& name)
{
    if (name == m_personName)
        return;
    m_personName = name;
    Q_EMIT inputsChanged();
    // title() contains the name, so the shown text changes with it.
    Q_EMIT shownChanged();
}

void ProposalCardModel::setIncoming(bool incoming)
{
    if (incoming == m_incoming)
        return;
    m_incoming = incoming;
    Q_EMIT inputsChanged();
    Q_EMIT shownChanged();
}

void ProposalCardModel::setAt(const QDateTime& at)
{
    // Refusing an invalid time keeps the last good one in m_at, so chooseDate and chooseClock can
    // pass on what resolveWallTime gives without a test of their own.
    if (!at.isValid() || at == m_at)
        return;
    m_at = at;
    Q_EMIT atChanged();
}

void ProposalCardModel::setMinutes(int minutes)
{
    if (minutes == m_minutes)
        return;
    m_minutes = minutes;
    Q_EMIT minutesChanged();
}

QString ProposalCardModel::monthTitle(const QDateTime& month) const
{
    return PlanRules::monthTitle(month.date(), interfaceLocaleID());
}

QString ProposalCardModel::dateLabel() const
{
    const QDateTime local = m_at.toTimeZone(Clock::current().zone());
    return DateWords::bySkeleton(local.date(), local.time(), interfaceLocaleID(), u"yMMMd");
}

int ProposalCardModel::hour() const
{
    return m_at.toTimeZone(Clock::current().zone()).time().hour();
}

int ProposalCardModel::minute() const
{
    return m_at.toTimeZone(Clock::current().zone()).time().minute();
}

QDateTime ProposalCardModel::today() const
{
    return asScreenDate(dayIn(Clock::current().now(), Clock::current().zone()));
}

void ProposalCardModel::chooseDate(const QDate& date)
{
    if (!date.isValid())
        return;
    const QTimeZone zone = Clock::current().zone();
    // The new day keeps the wall clock time, not the distance in seconds: 15:00 on the 4th moved
    // to the 9th is 15:00 again, even with a clock change between. Seconds are dropped.
    const QTime clock = m_at.toTimeZone(zone).time();
    setAt(resolveWallTime(date, QTime(clock.hour(), clock.minute()), zone));
}

void ProposalCardModel::chooseClock(int hour, int minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    const QTimeZone zone = Clock::current().zone();
    // The day has to be read in the zone: 23:30 UTC is already the next day at an offset of +2
    // hours.
    setAt(resolveWallTime(dayIn(m_at, zone), QTime(hour, minute), zone));
}

QString ProposalCardModel::shows() const
{
    // Tested first: a proposal shows as the panel for either side, even while the form is open.
    if (m_model && m_model->hasProposal())
        return u"panel"_s;
    // Until loading is done it is not known whether a proposal exists, so nothing shows; an
    // incoming card without a proposal stays empty too.
    if (!m_model || !m_model->loaded() || m_incoming)
        return {};
    return m_choosing ? u"form"_s : u"button"_s;
}

bool ProposalCardModel::mine() const
{
    return m_model && m_model->mine();
}

QString ProposalCardModel::title() const
{
    if (!m_model || !m_model->hasProposal())
        return {};
    if (m_model->mine())
        return interfaceText(StringTable::planner, QT_TRANSLATE_NOOP("Planner", "You proposed a call"));
    return interfaceText(StringTable::planner, QT_TRANSLATE_NOOP("Planner", "%1 proposes a call")).arg(m_personName);
}

QString ProposalCardModel::whenLine() const
{
    if (!m_model || !m_model->hasProposal())
        return {};
    const QString when = WhenText::longText(m_model->startsAt(), interfaceLocaleID(), Clock::current().zone());
    return when + u" · "_s + minutesLabel(m_model->minutes());
}

void ProposalCardModel::appear()
{
    // Does nothing until both the person id and the app are set, and nothing more once a model
    // exists, so calling it again does not load twice.
    if (m_model || m_personId.isEmpty() || !m_app)
        return;
    m_model = new ProposalModel(m_app->session(), m_personId, this);
    // Connected before load() starts, so that changes made during loading reach the card.
    connect(m_model, &ProposalModel::proposalChanged, this, &ProposalCardModel::shownChanged);
    connect(m_model, &ProposalModel::loadedChanged, this, &ProposalCardModel::shownChanged);
    QCoro::connect(m_model->load(), m_model.data(), [] {});
}

void ProposalCardModel::openForm()
{
    setChoosing(true);
}

void ProposalCardModel::cancelForm()
{
    // The picked time and length stay, so a form opened again still has them.
    setChoosing(false);
    setProblem({});
}

void ProposalCardModel::send()
{
    start(Work::propose);
}

void ProposalCardModel::accept()
{
    start(Work::accept);
}

void ProposalCardModel::decline()
{
    start(Work::decline);
}

void ProposalCardModel::start(Work work)
{
    // A second request during a running one is dropped, not queued.
    if (m_busy)
        return;
    // Has to come before perform(), which runs at once up to its first wait: if it finished
    // without waiting, setting the flag afterwards would leave the card busy for good.
    setBusy(true);
    // Time, length and name go in as copies, so picks made during the wait do not alter what is
    // sent or how a failure is worded.
    QCoro::connect(perform(this, m_model, work, m_at, m_minutes, m_personName), this, [] {});
}

QCoro::Task<void> ProposalCardModel::perform(
    QPointer<ProposalCardModel> self, QPointer<ProposalModel> model, Work work, QDateTime at, int minutes, QString name)
{
    std::optional<QString> problem;
    bool failed = false;
    try {
        switch (work) {
        case Work::decline:
            if (model)
                co_await model->decline();
            break;
        case Work::accept:
            if (model) {
                const std::optional<RoomLink> link = co_await model->accept();
                // The card may be gone after the wait, and an acceptance that brings no link emits
                // nothing.
                if (link && self)
                    Q_EMIT self->accepted(linkToVariant(*link));
            }
            break;
        case Work::propose:
            if (model)
                co_await model->propose(at, minutes);
            // Skipped when propose() throws, so a refused proposal leaves the form open with its
            // time still picked.
            if (self)
                self->setChoosing(false);
            break;
        }
    } catch (const APIError& error) {
        failed = true;
        if (!error.isCancelled())
            problem = failureText(name, error);
    } catch (const std::exception&) {
        // Not the service's refusal: the line stays as it was.
        failed = true;
    }
    // The card can go during a wait or in a handler of accepted, so it is tested once more before
    // its state is touched.
    if (!self)
        co_return;
    // Success clears the problem line and a worded failure replaces it. A cancelled request or a
    // failure other than an APIError leaves the line alone.
    if (!failed)
        self->setProblem({});
    else if (problem)
        self->setProblem(*problem);
    // Both handlers above end in a normal flow, so a failure gets here as well; without this step
    // start() would refuse all further work.
    self->setBusy(false);
}

void ProposalCardModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void ProposalCardModel::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

void ProposalCardModel::setChoosing(bool choosing)
{
    if (choosing == m_choosing)
        return;
    m_choosing = choosing;
    // shows() picks between form and button by this flag, so it shares the signal of the shown
    // state.
    Q_EMIT shownChanged();
}

} // namespace kirun

#include "moc_ProposalCardModel.cpp"
