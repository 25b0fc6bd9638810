/*
 * Connects and disconnects a Google calendar for a view, and tells it when work is going on and
 * what went wrong. The calendar is the one set from outside, or else one that `load` makes from
 * the app's session, so the app must be set before `load` for that. Connecting and disconnecting
 * in place both go through `attempt`, a coroutine that keeps `working` true while it waits and
 * turns an error into a text or, for the offer, into opening the web page.
 */
#include "CalendarLink.h"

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

namespace {

QString offerFailureText()
{
    return interfaceText("Planner", QT_TRANSLATE_NOOP("Planner", "Could not connect the calendar. Try again."));
}

QString settingsFailureText()
{
    return interfaceText("Mac", QT_TRANSLATE_NOOP("Mac", "It can’t be connected right now. Try again later."));
}

} // namespace

CalendarLink::CalendarLink(QObject* parent)
    : QObject(parent)
{ }

CalendarLink::~CalendarLink() = default;

QObject* CalendarLink::app() const
{
    return m_app.data();
}

void CalendarLink::setApp(QObject* app)
{
    // An object of another type casts to null, and so clears the app just as null does.
    auto* model = qobject_cast<AppModel*>(app);
    if (model == m_app)
        return;
    m_app = model;
    Q_EMIT appChanged();
}

// A given calendar wins over the own one. `m_given` turns null when its object is destroyed, and
// then the own calendar, if there is one, answers again.
QObject* CalendarLink::calendar() const
{
    return m_given ? static_cast<QObject*>(m_given.data()) : m_own.get();
}

void CalendarLink::setCalendar(QObject* calendar)
{
    auto* busy = qobject_cast<BusyCalendar*>(calendar);
    if (busy == m_given)
        return;
    m_given = busy;
    Q_EMIT calendarChanged();
}

void CalendarLink::setAuthorizer(std::shared_ptr<GoogleAuthorizer> authorizer)
{
    m_authorizer = std::move(authorizer);
}

std::shared_ptr<GoogleAuthorizer> CalendarLink::authorizer()
{
    // Made at the first attempt and shared by the later ones, unless `setAuthorizer` has set one
    // before.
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
    Q_EMIT workingChanged();
}

void CalendarLink::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

void CalendarLink::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged();
}

void CalendarLink::load()
{
    // The own calendar is made once and then kept, so later loads refresh the same object.
    if (!m_given && !m_own && m_app) {
        m_own = std::make_unique<BusyCalendar>(m_app->session());
        Q_EMIT calendarChanged();
    }
    const QPointer<BusyCalendar> busy = qobject_cast<BusyCalendar*>(calendar());
    if (!busy)
        return;
    // The lambda captures nothing and takes its pointers as arguments: a coroutine keeps its
    // parameters across a wait, but not the captures of a lambda that is already gone. The link
    // may have been destroyed during the refresh, hence the check.
    [](QPointer<CalendarLink> self, QPointer<BusyCalendar> busy) -> QCoro::Task<void> {
        co_await busy->refresh();
        if (self)
            self->setLoaded();
    }(this, busy);
}

void CalendarLink::openWeb()
{
    if (!m_app)
        return;
    const QUrl page = CalendarConnect::webCallsPage(m_app->session().baseURL());
    if (!page.isEmpty())
        QDesktopServices::openUrl(page);
}

void CalendarLink::offerConnect()
{
    const auto* busy = qobject_cast<BusyCalendar*>(calendar());
    if (!busy || !busy->clientID()) {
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
    const QPointer<BusyCalendar> busy = qobject_cast<BusyCalendar*>(calendar());
    // `working` is set before the first wait, so a second click during an attempt ends here.
    if (m_working || !busy)
        co_return;
    // The waits and the handlers below use only locals and arguments, since the link may be gone
    // by then. The shared pointer keeps the sign-in alive for as long as the attempt runs.
    const QPointer<CalendarLink> self(this);
    const std::shared_ptr<GoogleAuthorizer> google = authorizer();
    const QString appClientID = infoString(InfoKey::googleClientID);
    setWorking(true);
    setProblem({});

    // The attempt runs to its end even when the view goes meanwhile.
    QString problem;
    bool openPage = false;
    try {
        if (disconnect)
            co_await busy->disconnect();
        else
            co_await CalendarConnect::run(busy, google, appClientID);
    } catch (const CalendarConnect::Error& error) {
        // When connecting isn't available, the offer opens the web page and shows no text, while
        // the settings show their failure text. A cancelled attempt leaves no text in either.
        if (error.failure == CalendarConnect::Failure::notAvailable && caller == Caller::offer)
            openPage = true;
        else if (error.failure != CalendarConnect::Failure::cancelled)
            problem = caller == Caller::offer ? offerFailureText() : settingsFailureText();
    } catch (const APIError& error) {
        // Cancelling is no failure. The settings show the error's own message; the offer has its
        // own words, with a special text for a conflict.
        if (error.isCancelled())
            problem.clear();
        else if (caller == Caller::settings)
            problem = error.userMessage();
        else if (error.kind() == APIError::Kind::conflict)
            problem = interfaceText(
                "Planner", QT_TRANSLATE_NOOP("Planner", "Tick calendar access in Google, otherwise it will not show."));
        else
            problem = offerFailureText();
    } catch (const std::exception&) {
        // The Google sign-in's own errors, and anything else that stopped it.
        problem = caller == Caller::offer ? offerFailureText() : settingsFailureText();
    }
    if (!self)
        co_return;
    // The text is set before `working` falls, so that a view reacting to the end of the attempt
    // already finds the problem in place.
    self->setProblem(problem);
    self->setWorking(false);
    if (openPage)
        self->openWeb();
}

} // namespace kirun::calendar

#include "moc_CalendarLink.cpp"
