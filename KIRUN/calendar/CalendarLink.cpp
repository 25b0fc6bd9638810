#include "CalendarLink.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CalendarConnect.h"
#include "KirunKit/scheduling/GoogleAuthorizer.h"

#include <QDesktopServices>

namespace kirun::calendar {

CalendarLink::CalendarLink(QObject* parent)
    : QObject(parent)
{ }

CalendarLink::~CalendarLink() = default;

QObject* CalendarLink::calendar() const
{
    return m_calendar.data();
}

void CalendarLink::setCalendar(QObject* calendar)
{
    auto* busy = qobject_cast<BusyCalendar*>(calendar);
    if (busy == m_calendar)
        return;
    m_calendar = busy;
    emit calendarChanged();
}

void CalendarLink::setAuthorizer(std::shared_ptr<GoogleAuthorizer> authorizer)
{
    m_authorizer = std::move(authorizer);
}

std::shared_ptr<GoogleAuthorizer> CalendarLink::authorizer()
{
    if (!m_authorizer) {
        m_authorizer = std::make_shared<BrowserGoogleAuthorizer>(
            GoogleEndpoints::fromSettings(), [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    }
    return m_authorizer;
}

void CalendarLink::setWorking(bool working)
{
    if (working == m_working)
        return;
    m_working = working;
    emit workingChanged();
}

void CalendarLink::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

void CalendarLink::useOwnCalendar()
{
    if (!m_own) {
        m_own = std::make_unique<BusyCalendar>(appModel().session());
        setCalendar(m_own.get());
    }
    [](QPointer<CalendarLink> self, QPointer<BusyCalendar> own) -> QCoro::Task<void> {
        if (own)
            co_await own->refresh();
        if (self && !self->m_loaded) {
            self->m_loaded = true;
            emit self->loadedChanged();
        }
    }(this, m_own.get());
}

void CalendarLink::openWeb()
{
    const QUrl page = CalendarConnect::webCallsPage(appModel().session().baseURL());
    if (!page.isEmpty())
        QDesktopServices::openUrl(page);
}

void CalendarLink::offerConnect()
{
    if (!m_calendar || !m_calendar->clientID()) {
        openWeb();
        return;
    }
    attempt(Caller::offer, false);
}

void CalendarLink::settingsConnect()
{
    attempt(Caller::settings, false);
}

void CalendarLink::settingsDisconnect()
{
    attempt(Caller::settings, true);
}

QCoro::Task<void> CalendarLink::attempt(Caller caller, bool disconnect)
{
    if (m_working || !m_calendar)
        co_return;
    const QPointer<CalendarLink> self(this);
    const QPointer<BusyCalendar> calendar = m_calendar;
    const std::shared_ptr<GoogleAuthorizer> google = authorizer();
    setWorking(true);
    setProblem({});

    std::exception_ptr failure;
    try {
        if (disconnect)
            co_await calendar->disconnect();
        else
            co_await CalendarConnect::run(*calendar, *google, infoString(InfoKey::googleClientID));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;

    QString problem;
    bool openPage = false;
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const CalendarConnect::Error& error) {
        if (error.failure == CalendarConnect::Failure::notAvailable && caller == Caller::offer)
            openPage = true;
        else if (error.failure != CalendarConnect::Failure::cancelled)
            problem = caller == Caller::offer
                ? interfaceText(StringTable::planner, QT_TRANSLATE_NOOP("Planner", "Could not connect the calendar. Try again."))
                : interfaceText(StringTable::mac, QT_TRANSLATE_NOOP("Mac", "It can’t be connected right now. Try again later."));
    } catch (const APIError& error) {
        if (error.isCancelled())
            problem = QString();
        else if (caller == Caller::offer)
            problem = error.kind() == APIError::Kind::conflict
                ? interfaceText(StringTable::planner,
                    QT_TRANSLATE_NOOP("Planner", "Tick calendar access in Google, otherwise it will not show."))
                : interfaceText(StringTable::planner, QT_TRANSLATE_NOOP("Planner", "Could not connect the calendar. Try again."));
        else
            problem = error.userMessage();
    } catch (...) {
        problem = caller == Caller::offer
            ? interfaceText(StringTable::planner, QT_TRANSLATE_NOOP("Planner", "Could not connect the calendar. Try again."))
            : interfaceText(StringTable::mac, QT_TRANSLATE_NOOP("Mac", "It can’t be connected right now. Try again later."));
    }
    setProblem(problem);
    setWorking(false);
    if (openPage)
        openWeb();
}

} // namespace kirun::calendar
