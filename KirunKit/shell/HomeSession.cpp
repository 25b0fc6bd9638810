#include "KirunKit/shell/HomeSession.h"

#include "KirunKit/app/NotificationRoutes.h"

namespace kirun {

using Kind = HomeModels::Kind;

HomeSession::HomeSession(HomeModels& models, Hooks hooks, QObject* parent)
    : QObject(parent)
    , m_models(models)
    , m_hooks(std::move(hooks))
{ }

HomeSession::~HomeSession()
{
    if (m_liveStarted && m_hooks.stopLive)
        m_hooks.stopLive();
}

QString HomeSession::tab() const
{
    return m_tab;
}

void HomeSession::setTab(const QString& tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    emit tabChanged();
}

QObject* HomeSession::people() const
{
    return m_people.data();
}

QObject* HomeSession::calls() const
{
    return m_calls.data();
}

QObject* HomeSession::busy() const
{
    return m_busy.data();
}

QObject* HomeSession::requests() const
{
    return m_requests.data();
}

int HomeSession::unread() const
{
    return m_unread;
}

QObject* HomeSession::model(Kind kind) const
{
    switch (kind) {
    case Kind::calls:
        return m_calls.data();
    case Kind::people:
        return m_people.data();
    case Kind::busy:
        return m_busy.data();
    case Kind::requests:
        return m_requests.data();
    }
    return nullptr;
}

QCoro::Task<void> HomeSession::start()
{
    const QPointer<HomeSession> self(this);
    // Created once per content, in this order.
    bool created = false;
    for (auto [kind, slot] : { std::pair { Kind::calls, &m_calls }, std::pair { Kind::people, &m_people },
             std::pair { Kind::busy, &m_busy }, std::pair { Kind::requests, &m_requests } }) {
        if (!*slot) {
            *slot = m_models.make(kind, this);
            created = created || *slot;
        }
    }
    if (created) {
        emit modelsChanged();
        refreshBadge();
    }

    // The calendar refreshes alongside; nobody waits for it.
    reload({ Kind::busy });
    if (QObject* people = m_people.data())
        co_await m_models.load(Kind::people, people);
    if (!self)
        co_return;
    if (QObject* requests = m_requests.data())
        co_await m_models.load(Kind::requests, requests);
    if (!self)
        co_return;
    // There is no permission to ask for desktop notices here; the line
    // starts once the first loads are done.
    if (!m_liveStarted && m_hooks.startLive) {
        m_liveStarted = true;
        m_hooks.startLive();
    }
}

QCoro::Task<void> HomeSession::reload(std::initializer_list<Kind> kinds)
{
    // The models stay with the task even if the content goes meanwhile: a
    // reload runs its single pass to the end.
    QList<std::pair<Kind, QPointer<QObject>>> models;
    for (Kind kind : kinds)
        models.append({ kind, model(kind) });
    HomeModels& all = m_models;
    for (const auto& [kind, target] : models) {
        if (target)
            co_await all.load(kind, target.data());
    }
}

QCoro::Task<void> HomeSession::receiveNotes()
{
    const QPointer<QObject> people = m_people;
    if (people)
        co_await m_models.receiveNotes(people.data());
}

void HomeSession::notify(const QString& name)
{
    if (name == NotificationRoutes::showCalls)
        setTab(QStringLiteral("calls"));
    else if (name == NotificationRoutes::showRequests)
        setTab(QStringLiteral("conversations"));
    else if (name == NotificationRoutes::notesWaiting)
        receiveNotes();
    else if (name == NotificationRoutes::requestsChanged)
        reload({ Kind::requests });
    else if (name == NotificationRoutes::callsChanged)
        reload({ Kind::calls });
}

void HomeSession::activated()
{
    reload({ Kind::people, Kind::requests, Kind::calls, Kind::busy });
}

void HomeSession::refreshBadge()
{
    const QPointer<QObject> people = m_people;
    if (!people)
        return;
    // Keyed by the total: the badge and the service hear of a change only.
    const int total = m_models.unreadTotal(people.data());
    if (m_badgeKnown && total == m_unread)
        return;
    m_badgeKnown = true;
    if (total != m_unread) {
        m_unread = total;
        emit unreadChanged();
    }
    if (m_hooks.showBadge)
        m_hooks.showBadge(total);
    syncBadge(people);
}

QCoro::Task<void> HomeSession::syncBadge(QPointer<QObject> people)
{
    HomeModels& models = m_models;
    if (people)
        co_await models.syncBadge(people.data());
}

} // namespace kirun
