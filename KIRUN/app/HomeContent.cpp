#include "app/HomeContent.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/NotificationRoutes.h"
#include "KirunKit/client/AppNotifier.h"
#include "KirunKit/client/LiveLine.h"

#include <QGuiApplication>

namespace kirun::app {

namespace {

std::function<void(const QString&)>& liveEventListener()
{
    static std::function<void(const QString&)> listener;
    return listener;
}

} // namespace

void HomeContent::setLiveEventListener(std::function<void(const QString& eventType)> listener)
{
    liveEventListener() = std::move(listener);
}

HomeContent::HomeContent(QObject* parent)
    : QObject(parent)
    , m_models(appModel().session())
{
    HomeSession::Hooks hooks;
    // One line for the signed-in account while this content exists: it
    // follows the account (stops at sign-out) and stops with the content.
    hooks.startLive = [this] {
        m_live = std::make_unique<AccountLiveLine>(appModel().session(), [](const QString& eventType) {
            liveSignal(eventType);
            if (liveEventListener())
                liveEventListener()(eventType);
        });
    };
    hooks.stopLive = [this] { m_live.reset(); };
    hooks.showBadge = [this](int count) { m_badge.setCount(count); };
    m_session = std::make_unique<HomeSession>(m_models, std::move(hooks));
    connect(m_session.get(), &HomeSession::tabChanged, this, &HomeContent::tabChanged);
    connect(m_session.get(), &HomeSession::unreadChanged, this, &HomeContent::unreadChanged);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_session->activated();
    });
    // The app's notifications, while this content is shown.
    AppNotifier& notifier = AppNotifier::instance();
    const auto forward = [this](QStringView name) { return [this, name] { m_session->notify(name.toString()); }; };
    connect(&notifier, &AppNotifier::kirunNotesWaiting, this, forward(NotificationRoutes::notesWaiting));
    connect(&notifier, &AppNotifier::kirunCallsChanged, this, forward(NotificationRoutes::callsChanged));
    connect(&notifier, &AppNotifier::kirunRequestsChanged, this, forward(NotificationRoutes::requestsChanged));
    connect(&notifier, &AppNotifier::kirunShowCalls, this, forward(NotificationRoutes::showCalls));
    connect(&notifier, &AppNotifier::kirunShowRequests, this, forward(NotificationRoutes::showRequests));
}

HomeContent::~HomeContent()
{
    // The session first: it stops the line while the line still exists.
    m_session.reset();
    // Signed out (or gone): the launcher shows no count for nobody.
    m_badge.setCount(0);
}

QString HomeContent::tab() const
{
    return m_session->tab();
}

void HomeContent::setTab(const QString& tab)
{
    m_session->setTab(tab);
}

int HomeContent::unread() const
{
    return m_session->unread();
}

QString HomeContent::windowTitle() const
{
    return titleWithCount(QStringLiteral("KIRUN"), m_session->unread());
}

void HomeContent::notify(const QString& name)
{
    // Posted app-wide, as every poster of these notifications does.
    NotificationRoutes::post(name, AppNotifier::instance());
}

void HomeContent::componentComplete()
{
    m_session->start();
}

} // namespace kirun::app
