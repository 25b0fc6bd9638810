#include "KirunKit/shell/HomeSession.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/LiveLine.h"
#include "KirunKit/events/AppNotifier.h"

namespace kirun {

AuthSession& accountSession(AppModel& app)
{
    return app.session();
}

using Start = SectionModelEntry::Start;

HomeSession::HomeSession(AppModel& app, QList<SectionModelEntry> models, QObject* parent)
    : HomeSession(app, std::move(models), Seams {}, parent)
{ }

HomeSession::HomeSession(AppModel& app, QList<SectionModelEntry> models, Seams seams, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_seams(std::move(seams))
{
    for (SectionModelEntry& entry : models)
        m_slots.append({ std::move(entry), {}, nullptr });
    if (!m_seams.startLive) {
        // One line for the signed-in account while this content exists: it
        // follows the account (stops at sign-out) and stops with the content.
        m_seams.startLive = [this] {
            m_live = std::make_unique<AccountLiveLine>(m_app.session());
            connect(&m_live->line(), &LiveLine::cameBack, this, &HomeSession::lineCameBack);
        };
        m_seams.stopLive = [this] { m_live.reset(); };
    }
    if (!m_seams.showBadge)
        m_seams.showBadge = [this](int count) { m_badge.setCount(count); };

    // The app's notifications, while this content exists.
    AppNotifier& notifier = AppNotifier::instance();
    connect(&notifier, &AppNotifier::changed, this, &HomeSession::refresh);
    connect(&notifier, &AppNotifier::show, this, &HomeSession::setTab);
    followApp();
}

HomeSession::~HomeSession()
{
    if (m_liveStarted && m_seams.stopLive)
        m_seams.stopLive();
    // Signed out (or gone): the launcher shows no count for nobody.
    if (m_badgeKnown)
        m_seams.showBadge(0);
}

void HomeSession::followApp()
{
    // A nickname link brings the conversations forward (the nickname stays
    // for the conversations screen), once: when it arrives while the content
    // is shown, or when the content first shows after it came (during the
    // start, or while signed out). A request for a new call link brings the
    // calls forward.
    m_seenNick = m_app.homeNick();
    if (m_app.takeNickToShow() && !m_seenNick.isEmpty())
        setTab(HomeTab::Conversations);
    connect(&m_app, &AppModel::homeNickChanged, this, [this] {
        const QString nick = m_app.homeNick();
        if (!nick.isEmpty() && nick != m_seenNick) {
            m_app.takeNickToShow();
            setTab(HomeTab::Conversations);
        }
        m_seenNick = nick;
    });
    connect(&m_app, &AppModel::wantsNewLinkChanged, this, [this] {
        if (m_app.wantsNewLink())
            setTab(HomeTab::Calls);
    });
}

void HomeSession::setTab(HomeTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
}

QString HomeSession::windowTitle() const
{
    return titleWithCount(QStringLiteral("KIRUN"), m_unread);
}

QObject* HomeSession::model(const QString& name) const
{
    for (const Slot& slot : m_slots) {
        if (slot.entry.name == name)
            return slot.object.data();
    }
    return nullptr;
}

void HomeSession::makeModels()
{
    bool made = false;
    for (Slot& slot : m_slots) {
        if (slot.object)
            continue;
        const auto [object, model] = slot.entry.make(m_app, this);
        slot.object = object;
        slot.model = model;
        if (model)
            model->setUnreadListener([this] { refreshBadge(); });
        made = made || object;
    }
    if (made) {
        Q_EMIT modelsChanged();
        refreshBadge();
    }
}

QCoro::Task<void> HomeSession::start()
{
    makeModels();
    const auto reload = [](SectionModel& model) { return model.reload(); };
    QList<Step> inTurn;
    for (const Slot& slot : std::as_const(m_slots)) {
        if (!slot.object || !slot.model)
            continue;
        // Loaded alongside: nobody waits for them.
        if (slot.entry.start == Start::alongside)
            runInTurn({ { slot.object, slot.model, reload } });
        else if (slot.entry.start == Start::inTurn)
            inTurn.append({ slot.object, slot.model, reload });
    }
    const QPointer<HomeSession> self(this);
    co_await runInTurn(inTurn);
    // The line starts once the first loads are done (there is no permission
    // to ask for desktop notices here).
    if (self)
        self->startLive();
}

void HomeSession::startLive()
{
    if (m_liveStarted)
        return;
    m_liveStarted = true;
    m_seams.startLive();
}

QCoro::Task<void> HomeSession::runInTurn(QList<Step> steps)
{
    for (const Step& step : steps) {
        if (step.object && step.model)
            co_await step.run(*step.model);
    }
}

void HomeSession::refresh(Topic topic)
{
    for (const Slot& slot : std::as_const(m_slots)) {
        if (slot.object && slot.model && slot.model->topics().contains(topic))
            runInTurn({ { slot.object, slot.model, [topic](SectionModel& model) { return model.refresh(topic); } } });
    }
}

void HomeSession::activated()
{
    // One pass over every model, one after another: first those the start
    // loads in turn, then the others, each in list order.
    QList<Step> steps;
    for (Start group : { Start::inTurn, Start::onShow, Start::alongside }) {
        for (const Slot& slot : std::as_const(m_slots)) {
            if (slot.object && slot.entry.start == group)
                steps.append({ slot.object, slot.model, [](SectionModel& model) { return model.reload(); } });
        }
    }
    runInTurn(steps);
}

void HomeSession::lineCameBack()
{
    QList<Step> steps;
    for (const Slot& slot : std::as_const(m_slots)) {
        if (slot.object && slot.model && !slot.model->topics().isEmpty())
            steps.append({ slot.object, slot.model, [](SectionModel& model) { return model.reload(); } });
    }
    runInTurn(steps);
}

void HomeSession::linkRoomClosed()
{
    AppNotifier::instance().post(AppNotification::kirunCallsChanged);
}

void HomeSession::refreshBadge()
{
    std::optional<int> total;
    for (const Slot& slot : std::as_const(m_slots)) {
        if (const auto count = slot.object && slot.model ? slot.model->unread() : std::nullopt)
            total = total.value_or(0) + *count;
    }
    // No model counts anything yet: no badge.
    if (!total)
        return;
    // Keyed by the total: the badge and the service hear of a change only.
    if (m_badgeKnown && *total == m_unread)
        return;
    m_badgeKnown = true;
    if (*total != m_unread) {
        m_unread = *total;
        Q_EMIT unreadChanged();
    }
    m_seams.showBadge(*total);
    QList<Step> syncs;
    for (const Slot& slot : std::as_const(m_slots)) {
        if (slot.object && slot.model && slot.model->unread())
            syncs.append({ slot.object, slot.model, [](SectionModel& model) { return model.syncBadge(); } });
    }
    runInTurn(syncs);
}

} // namespace kirun

#include "moc_HomeSession.cpp"
