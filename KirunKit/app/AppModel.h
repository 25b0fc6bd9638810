#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/app/DeepLink.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace kirun {

class AuthSession;

// The one root model of the app: which top-level screen the window shows, the
// signed-in account, the sign-in configuration, the targets links leave
// waiting (a room, a nickname, a prepared message), unsent drafts, and the
// timing of the welcome screen's loading stage. It restores the session at
// launch, completes sign-in and sign-out and keeps the account's time zone in
// step with the device. Lives on the main thread; every property notifies only
// when its value really changes.
//
// Optional texts are empty when absent (a room code, nickname or language code
// is never empty when present).
class AppModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // Why the account could not be restored when it is not the connection
    // (the keychain's own message); empty for no connection.
    Q_PROPERTY(QString unreachableReason READ unreachableReason NOTIFY unreachableReasonChanged)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY userChanged)
    Q_PROPERTY(QString userPhotoUrl READ userPhotoUrl NOTIFY userChanged)
    Q_PROPERTY(QString userUiLang READ userUiLang NOTIFY userChanged)
    Q_PROPERTY(bool userOnboarded READ userOnboarded NOTIFY userChanged)
    Q_PROPERTY(QString linkedinClientId READ linkedinClientId NOTIFY signInConfigChanged)
    Q_PROPERTY(QString googleClientId READ googleClientId NOTIFY signInConfigChanged)
    Q_PROPERTY(QString pendingRoom READ pendingRoom WRITE setPendingRoom NOTIFY pendingRoomChanged)
    Q_PROPERTY(bool pendingRoomFromOutside READ pendingRoomFromOutside NOTIFY pendingRoomFromOutsideChanged)
    Q_PROPERTY(QString choosingLanguage READ choosingLanguage WRITE setChoosingLanguage NOTIFY choosingLanguageChanged)
    Q_PROPERTY(bool wantsNewLink READ wantsNewLink WRITE setWantsNewLink NOTIFY wantsNewLinkChanged)
    Q_PROPERTY(bool guestWantsNewLink READ guestWantsNewLink WRITE setGuestWantsNewLink NOTIFY guestWantsNewLinkChanged)
    Q_PROPERTY(bool guestChoseSignIn READ guestChoseSignIn NOTIFY guestChoseSignInChanged)
    Q_PROPERTY(QString pendingNick READ pendingNick WRITE setPendingNick NOTIFY pendingNickChanged)
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY loadingShownChanged)
    Q_PROPERTY(QString homeRoom READ homeRoom WRITE setHomeRoom NOTIFY homeRoomChanged)
    Q_PROPERTY(QString welcomeRoom READ welcomeRoom WRITE setWelcomeRoom NOTIFY welcomeRoomChanged)
    Q_PROPERTY(QString homeNick READ homeNick WRITE setHomeNick NOTIFY homeNickChanged)
    Q_PROPERTY(WelcomeStage welcomeStage READ welcomeStage NOTIFY welcomeStageChanged)
    Q_PROPERTY(QString lastSignInProvider READ lastSignInProvider NOTIFY lastSignInProviderChanged)
    Q_PROPERTY(QString webBase READ webBase CONSTANT)

public:
    // QML reads enumerators only when they begin with a capital letter.
    enum class Phase { Launching, SignedOut, Setup, Home, Unreachable };
    Q_ENUM(Phase)

    // The welcome screen's stage: none outside the welcome phases.
    enum class WelcomeStage { None, Loading, SignIn };
    Q_ENUM(WelcomeStage)

    // Where a link came from. A room link from outside the app (the URL
    // scheme, a notification) only ever opens the room's screen: joining then
    // needs the person's press.
    enum class LinkOrigin { Outside, InApp };
    Q_ENUM(LinkOrigin)

    // The device's last sign-in provider, kept in the app's settings.
    static constexpr const char* signedInViaKey = "kirun.signedInVia";

    // A prepared message from a link, for the person it names.
    struct MessageToWrite
    {
        QString nick;
        QString text;
        friend bool operator==(const MessageToWrite&, const MessageToWrite&) = default;
    };

    // launch's seams: a hook run after start, a sleep for a number of seconds
    // (cancellation counts as finished) and a clock in seconds on any fixed
    // scale.
    using Hook = std::function<QCoro::Task<>()>;
    using Sleep = std::function<QCoro::Task<>(double seconds)>;
    using Clock = std::function<double()>;

    // The model uses the session for every request; the session must outlive it.
    explicit AppModel(AuthSession& session, QObject* parent = nullptr);
    ~AppModel() override;

    AuthSession& session() const { return m_session; }

    Phase phase() const { return m_phase; }
    QString unreachableReason() const { return m_unreachableReason; }
    const std::optional<User>& user() const { return m_user; }
    const SignInConfig& signInConfig() const { return m_signInConfig; }
    QString pendingRoom() const { return m_pendingRoom; }
    bool pendingRoomFromOutside() const { return m_pendingRoomFromOutside; }
    QString choosingLanguage() const { return m_choosingLanguage; }
    bool wantsNewLink() const { return m_wantsNewLink; }
    bool guestWantsNewLink() const { return m_guestWantsNewLink; }
    bool guestChoseSignIn() const { return m_guestChoseSignIn; }
    QString pendingNick() const { return m_pendingNick; }
    const std::optional<MessageToWrite>& messageToWrite() const { return m_messageToWrite; }
    const QHash<QString, QString>& chatDrafts() const { return m_chatDrafts; }
    bool loadingShown() const { return m_loadingShown; }

    // The pending room while signed in; writing sets the pending room (the
    // signed-in window clears it when its room screen closes).
    QString homeRoom() const;
    void setHomeRoom(const QString& room);
    // The pending room while signed out, unless the guest chose to sign in
    // first. Writing nothing after that choice keeps the room pending.
    QString welcomeRoom() const;
    void setWelcomeRoom(const QString& room);
    // The pending nickname while signed in; writing sets it.
    QString homeNick() const;
    void setHomeNick(const QString& nick);
    WelcomeStage welcomeStage() const;
    QString lastSignInProvider() const;
    // "https://" and the service's web host.
    QString webBase() const;

    QString linkedinClientId() const { return m_signInConfig.linkedinClientId.value_or(QString()); }
    QString googleClientId() const { return m_signInConfig.googleIosClientId.value_or(QString()); }

    bool hasUser() const { return m_user.has_value(); }
    QString userName() const;
    QString userEmail() const;
    QString userPhotoUrl() const;
    QString userUiLang() const;
    bool userOnboarded() const;

    void setPendingRoom(const QString& room);
    void setChoosingLanguage(const QString& code);
    void setWantsNewLink(bool wants);
    void setGuestWantsNewLink(bool wants);
    void setPendingNick(const QString& nick);

    // Restores the session and sets the phase: home, setup or signedOut;
    // unreachable on any other failure, keeping the account.
    QCoro::Task<> start();
    // start, then the hook; for someone not signed in the loading stage then
    // lasts at least 3.5 s from the beginning. Run again once the phase has
    // left launching, it only marks the loading stage as shown.
    QCoro::Task<> launch(Hook hook, Sleep sleep, Clock clock);

    // Puts an account received from the service into the model and derives
    // the phase from it: signedOut without one, setup before onboarding, home.
    void apply(const std::optional<User>& user);
    void update(const User& user) { apply(user); }

    // Signs in; raises the session's error and then changes nothing.
    // `invitedVia` is the room code a guest came through; `keepRoom` keeps a
    // room link's room pending to join it after sign-in.
    QCoro::Task<> signIn(SignInEndpoint endpoint, std::optional<QString> invitedVia, bool keepRoom);
    // The service's sign-in client ids; the given fallbacks when it cannot say.
    QCoro::Task<> loadSignInConfig(std::optional<QString> linkedInFallback, std::optional<QString> googleFallback);
    // Never fails; pending targets and drafts stay.
    QCoro::Task<> signOut();
    // Raises the session's error and then changes nothing.
    QCoro::Task<> deleteAccount();
    // Sends the device's time zone when the account's differs; errors ignored.
    QCoro::Task<> syncTimeZone();
    QCoro::Task<> saveTimeZone(QTimeZone zone);

    // Takes a waiting target from one of the service's links: a profile (with
    // an optional prepared message) or a room. Every way a link arrives (the
    // command line, a second launch, a notification, a screen) ends here.
    void open(const DeepLink::Link& link, LinkOrigin origin);
    // Reads the text as a link and opens it; false for text that is no link.
    Q_INVOKABLE bool open(const QString& link, kirun::AppModel::LinkOrigin origin = LinkOrigin::Outside);
    // The room-link page's "sign in first".
    Q_INVOKABLE void chooseSignIn();
    // The prepared message for this nickname, taken once; empty when there is
    // none for it (a message for another person stays).
    Q_INVOKABLE QString takeMessage(const QString& nick);
    // Whether a profile link opened since the signed-in content last showed
    // one still waits to be shown; true once per link. The content asks when
    // it first shows (a link that came during the start, or while signed
    // out) and when a link arrives while it is shown.
    bool takeNickToShow();
    // The signed-in window's Calls switch after a call: true once per request.
    Q_INVOKABLE bool takeWantsNewLink();

    // Unsent composer text per conversation key. Storing an empty text
    // removes the draft.
    Q_INVOKABLE QString draft(const QString& chatKey) const { return m_chatDrafts.value(chatKey); }
    Q_INVOKABLE void setDraft(const QString& chatKey, const QString& text);
    Q_INVOKABLE QString takeDraft(const QString& chatKey);

    // For QML: launch with the real sleep and clock, "Try again", the account
    // menu's sign-out, and the sign-in card's configuration. They run on
    // without being awaited.
    Q_INVOKABLE void launchNow();
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void requestSignOut();
    Q_INVOKABLE void requestSignInConfig(const QString& linkedInFallback, const QString& googleFallback);

Q_SIGNALS:
    void phaseChanged();
    void unreachableReasonChanged();
    void userChanged();
    void signInConfigChanged();
    void pendingRoomChanged();
    void pendingRoomFromOutsideChanged();
    void choosingLanguageChanged();
    void wantsNewLinkChanged();
    void guestWantsNewLinkChanged();
    void guestChoseSignInChanged();
    void pendingNickChanged();
    void messageToWriteChanged(); // on every assignment
    void chatDraftsChanged();
    void loadingShownChanged();
    void homeRoomChanged();
    void welcomeRoomChanged();
    void homeNickChanged();
    void welcomeStageChanged();
    void lastSignInProviderChanged();

private:
    class Changes;

    void setPhase(Phase phase);
    void setUnreachableReason(const QString& reason);
    void setUser(const std::optional<User>& user);
    void setSignInConfig(const SignInConfig& config);
    void storePendingRoom(const QString& room, bool fromOutside);
    void setGuestChoseSignIn(bool chose);
    void setMessageToWrite(const std::optional<MessageToWrite>& message);
    void setLoadingShown();
    void setSignedInVia(const QString& provider);
    void syncTimeZoneInBackground();

    AuthSession& m_session;
    Phase m_phase = Phase::Launching;
    QString m_unreachableReason;
    std::optional<User> m_user;
    SignInConfig m_signInConfig;
    QString m_pendingRoom;
    bool m_pendingRoomFromOutside = false;
    QString m_choosingLanguage;
    bool m_wantsNewLink = false;
    bool m_guestWantsNewLink = false;
    bool m_guestChoseSignIn = false;
    QString m_pendingNick;
    bool m_nickToShow = false;
    std::optional<MessageToWrite> m_messageToWrite;
    QHash<QString, QString> m_chatDrafts;
    bool m_loadingShown = false;
    int m_changesDepth = 0;
};

} // namespace kirun
