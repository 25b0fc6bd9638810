/*
 * Holds the app's root state: the phase, the signed-in user and what links or guests left pending.
 * Answers of the session reach it through apply, which derives the phase from the user. homeRoom,
 * welcomeRoom, homeNick and welcomeStage are computed from stored members, so a setter that can
 * move them opens a Changes before it writes. The coroutines hold a QPointer to the model and
 * check it after a wait, because the model may be deleted meanwhile.
 */
#include "KirunKit/app/AppModel.h"

#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/app/LaunchTiming.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/Overloaded.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QPointer>
#include <QSettings>

#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;

namespace kirun {

// Collects the derived properties before a change and announces those whose
// value the change really moved. Nested changes announce once, at the end of
// the outermost.
class AppModel::Changes
{
public:
    // Must be built before the first write, as it reads the old values here. The depth counter is
    // 0 only for the outermost scope; a nested one sees 1 or more and stays silent when it ends.
    explicit Changes(AppModel& model)
        : m_model(model)
        , m_outermost(model.m_changesDepth++ == 0)
        , m_homeRoom(model.homeRoom())
        , m_welcomeRoom(model.welcomeRoom())
        , m_homeNick(model.homeNick())
        , m_welcomeStage(model.welcomeStage())
    { }
    ~Changes()
    {
        // Lowered before the signals go out, so a slot that calls a setter opens an outermost
        // scope of its own and its changes are announced too.
        --m_model.m_changesDepth;
        if (!m_outermost)
            return;
        if (m_model.homeRoom() != m_homeRoom)
            Q_EMIT m_model.homeRoomChanged();
        if (m_model.welcomeRoom() != m_welcomeRoom)
            Q_EMIT m_model.welcomeRoomChanged();
        if (m_model.homeNick() != m_homeNick)
            Q_EMIT m_model.homeNickChanged();
        if (m_model.welcomeStage() != m_welcomeStage)
            Q_EMIT m_model.welcomeStageChanged();
    }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;

private:
    AppModel& m_model;
    bool m_outermost;
    QString m_homeRoom;
    QString m_welcomeRoom;
    QString m_homeNick;
    WelcomeStage m_welcomeStage;
};

AppModel::AppModel(AuthSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
    // The session refused to renew the tokens: back to the welcome screen, on
    // a fresh turn of the event loop. Registered once for the model's life
    // rather than once per start ("Try again" would add more).
    connect(
        &m_session, &AuthSession::signedOut, this, [this] { apply(std::nullopt); }, Qt::QueuedConnection);
}

AppModel::~AppModel() = default;

// Derived members

QString AppModel::homeRoom() const
{
    // The pending room belongs to one screen at a time, chosen by the phase. A room opened while
    // signed out shows as welcomeRoom; after chooseSignIn both are empty; once the phase is Home
    // the same code shows as homeRoom. During Setup it just waits.
    return m_phase == Phase::Home ? m_pendingRoom : QString();
}

void AppModel::setHomeRoom(const QString& room)
{
    storePendingRoom(room, false);
}

QString AppModel::welcomeRoom() const
{
    return m_phase == Phase::SignedOut && !m_guestChoseSignIn ? m_pendingRoom : QString();
}

void AppModel::setWelcomeRoom(const QString& room)
{
    // The guest's room cover closed because they chose to sign in first: the
    // room stays pending for after the sign-in.
    if (room.isEmpty() && m_guestChoseSignIn)
        return;
    // Both setters below open scopes of their own; this outer one holds welcomeRoomChanged back
    // until room and flag are both final.
    Changes changes(*this);
    storePendingRoom(room, false);
    setGuestChoseSignIn(false);
}

QString AppModel::homeNick() const
{
    return m_phase == Phase::Home ? m_pendingNick : QString();
}

void AppModel::setHomeNick(const QString& nick)
{
    setPendingNick(nick);
}

AppModel::WelcomeStage AppModel::welcomeStage() const
{
    switch (m_phase) {
    case Phase::Launching:
        return WelcomeStage::Loading;
    case Phase::SignedOut:
        // Signed out is not enough for the sign-in form: launch may still be holding the loading
        // view, and setLoadingShown releases it.
        return m_loadingShown ? WelcomeStage::SignIn : WelcomeStage::Loading;
    case Phase::Setup:
    case Phase::Home:
    case Phase::Unreachable:
        break;
    }
    return WelcomeStage::None;
}

QString AppModel::lastSignInProvider() const
{
    return QSettings().value(QString::fromLatin1(signedInViaKey)).toString();
}

QString AppModel::webBase() const
{
    return u"https://"_s + DeepLink::webHost();
}

QString AppModel::userName() const
{
    return m_user ? m_user->name : QString();
}

QString AppModel::userEmail() const
{
    return m_user ? m_user->email.value_or(QString()) : QString();
}

QString AppModel::userPhotoUrl() const
{
    return m_user ? m_user->photoUrl.value_or(QString()) : QString();
}

QString AppModel::userUiLang() const
{
    return m_user ? m_user->uiLang : QString();
}

bool AppModel::userOnboarded() const
{
    return m_user && m_user->onboarded;
}

// Stored members

void AppModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    // Declared before the write so that it captures the derived values of the old phase.
    // phaseChanged goes out inside the scope, the derived signals after it.
    Changes changes(*this);
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void AppModel::setUnreachableReason(const QString& reason)
{
    if (m_unreachableReason == reason)
        return;
    m_unreachableReason = reason;
    Q_EMIT unreachableReasonChanged();
}

void AppModel::setUser(const std::optional<User>& user)
{
    if (m_user == user)
        return;
    m_user = user;
    Q_EMIT userChanged();
}

void AppModel::setSignInConfig(const SignInConfig& config)
{
    if (m_signInConfig == config)
        return;
    m_signInConfig = config;
    Q_EMIT signInConfigChanged();
}

void AppModel::setPendingRoom(const QString& room)
{
    storePendingRoom(room, false);
}

void AppModel::storePendingRoom(const QString& room, bool fromOutside)
{
    Changes changes(*this);
    // Null and empty compare equal, so clearing an already empty room emits nothing; what is
    // stored for "no room" is always null.
    const QString stored = room.isEmpty() ? QString() : room;
    // No room cannot come from outside. The same code arriving again with another origin leaves
    // the room signal silent but still moves this flag.
    const bool outside = !stored.isEmpty() && fromOutside;
    if (m_pendingRoom != stored) {
        m_pendingRoom = stored;
        Q_EMIT pendingRoomChanged();
    }
    if (m_pendingRoomFromOutside != outside) {
        m_pendingRoomFromOutside = outside;
        Q_EMIT pendingRoomFromOutsideChanged();
    }
}

void AppModel::setChoosingLanguage(const QString& code)
{
    if (m_choosingLanguage == code)
        return;
    m_choosingLanguage = code.isEmpty() ? QString() : code;
    Q_EMIT choosingLanguageChanged();
}

void AppModel::setWantsNewLink(bool wants)
{
    if (m_wantsNewLink == wants)
        return;
    m_wantsNewLink = wants;
    Q_EMIT wantsNewLinkChanged();
}

void AppModel::setGuestWantsNewLink(bool wants)
{
    if (m_guestWantsNewLink == wants)
        return;
    m_guestWantsNewLink = wants;
    Q_EMIT guestWantsNewLinkChanged();
}

void AppModel::setGuestChoseSignIn(bool chose)
{
    if (m_guestChoseSignIn == chose)
        return;
    Changes changes(*this);
    m_guestChoseSignIn = chose;
    Q_EMIT guestChoseSignInChanged();
}

void AppModel::setPendingNick(const QString& nick)
{
    if (m_pendingNick == nick)
        return;
    Changes changes(*this);
    m_pendingNick = nick.isEmpty() ? QString() : nick;
    Q_EMIT pendingNickChanged();
}

void AppModel::setMessageToWrite(const std::optional<MessageToWrite>& message)
{
    // Set without comparing, so a link that brings the same message a second time is announced
    // again.
    m_messageToWrite = message;
    Q_EMIT messageToWriteChanged();
}

void AppModel::setLoadingShown()
{
    // The setter can only switch this on, so later calls, such as a repeated launch, do nothing.
    if (m_loadingShown)
        return;
    Changes changes(*this);
    m_loadingShown = true;
    Q_EMIT loadingShownChanged();
}

void AppModel::setSignedInVia(const QString& provider)
{
    const QString key = QString::fromLatin1(signedInViaKey);
    QSettings settings;
    // The text alone is not enough: a missing key reads as a null string, which equals an empty
    // one. With "" stored and a null provider the texts match, but contains() is true where false
    // is wanted, so the key is still removed.
    if (settings.value(key).toString() == provider && settings.contains(key) == !provider.isNull())
        return;
    if (provider.isNull())
        settings.remove(key);
    else
        settings.setValue(key, provider);
    Q_EMIT lastSignInProviderChanged();
}

// Start-up and the signed-in account

void AppModel::apply(const std::optional<User>& user)
{
    Changes changes(*this);
    // The user goes in before the phase, so whoever reacts to phaseChanged already finds the
    // matching account. Repeating the same user changes and announces nothing.
    setUser(user);
    setPhase(!user ? Phase::SignedOut : (user->onboarded ? Phase::Home : Phase::Setup));
}

QCoro::Task<> AppModel::start()
{
    QPointer<AppModel> self(this);
    std::optional<User> restored;
    try {
        restored = co_await m_session.restore();
    } catch (const APIError& error) {
        if (self) {
            // Nothing was sent when the keychain failed: say so, not "no connection".
            const bool keychain = error.kind() == APIError::Kind::keychainUnavailable;
            // The reason is set before the phase, so the unreachable screen has its text when it
            // appears. An empty reason stands for the failures other than the keychain.
            self->setUnreachableReason(keychain ? error.userMessage() : QString());
            self->setPhase(Phase::Unreachable);
        }
        co_return;
    }
    if (!self)
        co_return;
    // Clears what an earlier failed attempt left behind.
    setUnreachableReason({});
    apply(restored);
    syncTimeZoneInBackground();
}

QCoro::Task<> AppModel::launch(Hook hook, Sleep sleep, Clock clock)
{
    QPointer<AppModel> self(this);
    // Taken before the restore, so the time that start and the hook need counts towards the
    // loading view.
    const double t0 = clock();
    // A model already past launching is not started again; only the loading view is let go.
    if (m_phase != Phase::Launching) {
        setLoadingShown();
        co_return;
    }
    co_await start();
    if (!self)
        co_return;
    co_await hook();
    if (!self)
        co_return;
    // Only the signed-out phase waits out the rest, since welcomeStage depends on the loading flag
    // there alone. A failed restore does not throw but leaves the phase Unreachable, and launch
    // goes on without a wait.
    if (m_phase == Phase::SignedOut) {
        const double wait = loadingWait(clock() - t0);
        if (wait > 0)
            co_await sleep(wait);
        if (!self)
            co_return;
    }
    setLoadingShown();
}

QCoro::Task<> AppModel::signIn(SignInEndpoint endpoint, std::optional<QString> invitedVia, bool keepRoom)
{
    QPointer<AppModel> self(this);
    // A failed sign-in throws to the caller from here, before any state has changed.
    const SignInResponse response = co_await m_session.signIn(endpoint, invitedVia);
    if (!self)
        co_return;
    // Opened only after the wait: a scope held across a co_await would keep the depth raised and
    // silence the derived signals of unrelated changes, and its reference could outlive the model.
    Changes changes(*this);
    setSignedInVia(endpoint.provider());
    // keepRoom wins over invitedVia: the room stays pending and shows as homeRoom once the phase
    // is Home. With neither, room and flag are left as they are.
    if (keepRoom) {
        setGuestChoseSignIn(true);
    } else if (invitedVia) {
        // The guest's room has been used up.
        storePendingRoom(QString(), false);
        setGuestChoseSignIn(false);
    }
    apply(response.user);
    syncTimeZoneInBackground();
}

QCoro::Task<> AppModel::loadSignInConfig(std::optional<QString> linkedInFallback, std::optional<QString> googleFallback)
{
    QPointer<AppModel> self(this);
    SignInConfig config;
    try {
        config = co_await m_session.perform(Endpoints::providers(), std::nullopt, this);
    } catch (const APIError&) {
        // A failed request still ends in a configuration, made of the caller's fallbacks, so the
        // sign-in screen is not left waiting.
        config = SignInConfig { linkedInFallback, googleFallback };
    }
    if (self)
        setSignInConfig(config);
}

QCoro::Task<> AppModel::signOut()
{
    QPointer<AppModel> self(this);
    // Forgotten before the wait, so it is gone from the settings even if the model is deleted
    // meanwhile.
    setSignedInVia(QString());
    co_await m_session.signOut();
    if (self)
        apply(std::nullopt);
}

QCoro::Task<> AppModel::deleteAccount()
{
    QPointer<AppModel> self(this);
    // If this throws, apply is not reached and the user stays signed in.
    co_await m_session.deleteAccount();
    if (self)
        apply(std::nullopt);
}

QCoro::Task<> AppModel::syncTimeZone()
{
    return saveTimeZone(QTimeZone::systemTimeZone());
}

QCoro::Task<> AppModel::saveTimeZone(QTimeZone zone)
{
    if (!m_user)
        co_return;
    QPointer<AppModel> self(this);
    // Remembered before the request, to tell afterwards whether the answer still belongs to the
    // signed-in account.
    const QUuid account = m_user->id;
    const QString identifier = QString::fromUtf8(zone.id());
    if (m_user->timeZone == identifier)
        co_return;
    ProfilePatch patch;
    patch.timeZone = identifier;
    User answer;
    try {
        answer = co_await m_session.send(Endpoints::updateProfile(patch), this);
    } catch (const APIError&) {
        co_return; // the next start or sign-in tries again
    }
    // Another account may have signed in (or nobody) while the answer was on
    // its way: its zone must not be overwritten with this one's.
    if (!self || !self->m_user || self->m_user->id != account)
        co_return;
    // Copies the user as it is now, not as it was before the request, and takes over only the
    // zone, so other profile changes made during the wait survive.
    User updated = *self->m_user;
    updated.timeZone = answer.timeZone;
    self->setUser(updated);
}

void AppModel::syncTimeZoneInBackground()
{
    // Nobody waits for the result; sign-in and start go on while the request is under way.
    QCoro::connect(syncTimeZone(), this, [] {});
}

// Links

void AppModel::open(const DeepLink::Link& link, LinkOrigin origin)
{
    Changes changes(*this);
    std::visit(Overloaded {
                   [this](const DeepLink::ProfileLink& profile) {
                       // Set even when the nick equals the pending one, where setPendingNick stays
                       // silent; takeNickToShow still reports the link.
                       m_nickToShow = true;
                       setPendingNick(profile.nick);
                       // A profile link without a message also drops the message of an earlier
                       // link.
                       setMessageToWrite(profile.message
                               ? std::optional(MessageToWrite { profile.nick, *profile.message })
                               : std::nullopt);
                   },
                   [this, origin](const DeepLink::CallRoomLink& room) {
                       storePendingRoom(room.code, origin == LinkOrigin::Outside);
                       // An earlier choice to sign in first applied to the previous room; left on,
                       // it would hide the new one from welcomeRoom.
                       setGuestChoseSignIn(false);
                   },
               },
        link);
}

bool AppModel::open(const QString& link, LinkOrigin origin)
{
    const auto parsed = DeepLink::parse(link);
    // A text that is no known link changes nothing and returns false.
    if (parsed)
        open(*parsed, origin);
    return parsed.has_value();
}

void AppModel::chooseSignIn()
{
    setGuestChoseSignIn(true);
}

QString AppModel::takeMessage(const QString& nick)
{
    // A message for another nick stays where it is until its own chat asks for it.
    if (!m_messageToWrite || m_messageToWrite->nick != nick)
        return QString();
    // Copied first, because clearing the message destroys its text.
    const QString text = m_messageToWrite->text;
    setMessageToWrite(std::nullopt);
    return text;
}

bool AppModel::takeNickToShow()
{
    return std::exchange(m_nickToShow, false);
}

bool AppModel::takeWantsNewLink()
{
    if (!m_wantsNewLink)
        return false;
    setWantsNewLink(false);
    return true;
}

void AppModel::setDraft(const QString& chatKey, const QString& text)
{
    // Empty drafts are removed rather than stored, so takeDraft can read a null text as "no
    // draft".
    if (text.isEmpty()) {
        if (m_chatDrafts.remove(chatKey))
            Q_EMIT chatDraftsChanged();
        return;
    }
    auto found = m_chatDrafts.find(chatKey);
    if (found != m_chatDrafts.end() && *found == text)
        return;
    m_chatDrafts.insert(chatKey, text);
    Q_EMIT chatDraftsChanged();
}

QString AppModel::takeDraft(const QString& chatKey)
{
    const QString text = m_chatDrafts.take(chatKey);
    if (!text.isNull())
        Q_EMIT chatDraftsChanged();
    return text;
}

// QML entry points

void AppModel::launchNow()
{
    const Hook nothing = []() -> QCoro::Task<> { co_return; };
    const Sleep sleep = [](double seconds) -> QCoro::Task<> {
        // The wait is counted in seconds, like the clock's values, while the timer takes
        // milliseconds: 1.5 becomes 1500.
        co_await QCoro::sleepFor(std::chrono::milliseconds(qint64(seconds * 1000)));
    };
    const Clock clock = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000; };
    // launch takes the three functions by value, so its own copies live on after this method has
    // returned.
    QCoro::connect(launch(nothing, sleep, clock), this, [] {});
}

void AppModel::tryAgain()
{
    QCoro::connect(start(), this, [] {});
}

void AppModel::requestSignOut()
{
    QCoro::connect(signOut(), this, [] {});
}

void AppModel::requestSignInConfig(const QString& linkedInFallback, const QString& googleFallback)
{
    // An empty text counts as no fallback, so that provider stays absent if the request fails.
    const auto given = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    QCoro::connect(loadSignInConfig(given(linkedInFallback), given(googleFallback)), this, [] {});
}

} // namespace kirun

#include "moc_AppModel.cpp"
