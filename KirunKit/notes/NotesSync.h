#pragma once

#include "KirunKit/api/SealedNotes.h"
#include "KirunKit/history/LocalNote.h"
#include "KirunKit/notes/AccountKeyStore.h"
#include "KirunKit/notes/LinkCode.h"
#include "KirunKit/notes/P256.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kirun {

class AppModel;
class LocalHistory;

// How this device holds the account notes key: checks it against the key the
// service keeps, registers one for a new account, starts over with a fresh
// key, pulls the sealed history into the local history, seals and uploads
// what this device writes, opens voice messages, links this device and hands
// the key to browsers. One per app model (shared()), on the main thread;
// every operation suspends only at its requests and store calls, and reads
// the state afresh after each.
//
// A change of signed-in account resets it (no key, no browsers, `unknown`)
// and ends a running link: nothing of one account reaches the next.
class NotesSync : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // The link code while the state is `Linking`, in display form ("ABCDE FGHJK").
    Q_PROPERTY(QString code READ displayCode NOTIFY stateChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY keyChanged)
    Q_PROPERTY(QStringList browserLabels READ browserLabels NOTIFY browsersChanged)

public:
    enum class State { Linking, Unknown, Ready, NeedsLink, Failed };
    Q_ENUM(State)

    // An operation needs the key (`ready`), or a browser is not the one typed in.
    class Problem : public std::runtime_error
    {
    public:
        enum class Kind { notReady, notTheSameBrowser };
        explicit Problem(Kind kind);
        Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };
    // A note without a voice clip id, or one that is not a UUID.
    class ClipProblem : public std::runtime_error
    {
    public:
        ClipProblem();
    };

    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    NotesSync(AppModel& app, std::shared_ptr<AccountKeyStore> store, QObject* parent = nullptr);
    ~NotesSync() override;

    // The one model of an app model, over the keychain store, made on first
    // use and kept as long as the app model.
    static NotesSync& shared(AppModel& app);

    State state() const { return m_state; }
    // The link code as the service sent it while linking, else empty.
    QString linkCode() const { return m_code; }
    QString displayCode() const { return LinkCode::display(m_code); }
    bool hasKey() const { return m_key.has_value(); }
    const std::optional<P256PrivateKey>& key() const { return m_key; }
    const QList<LinkedBrowser>& browsers() const { return m_browsers; }
    QStringList browserLabels() const;

    // The signed-in account as keys and settings name it: the user's id in
    // lower-case canonical text; none while nobody is signed in.
    std::optional<QString> account() const;

    // Decides `state` and `key`; never raises. A store that cannot be read
    // counts as a failed request: no key is made or registered. One check
    // runs at a time per account: a check asked for while one runs waits for
    // it and ends with it.
    QCoro::Task<> check();
    // Replaces the account notes key with a fresh one; raises the service's
    // APIError or the store's KeychainError, and then keeps the previous key
    // in the store and everything else as it was (apart from a cancelled link).
    QCoro::Task<> startOver();

    // Pulls the sealed history into `history` (after the one-time import);
    // raises the APIError of a request.
    QCoro::Task<> pull(LocalHistory* history);
    // The import item of a note, or none when it cannot be imported.
    static std::optional<QJsonObject> importItem(
        const LocalNote& note, const QString& chatKey, const P256PublicKey& key);
    // Seals and sends the whole local history once per account and key.
    QCoro::Task<> importLocalHistory(LocalHistory* history, QString account, P256PrivateKey key);
    // Seals and sends one note this device made; reports nothing.
    QCoro::Task<> upload(LocalNote note, QString chatKey);

    // The local file of a voice note's audio, downloaded and opened once.
    QCoro::Task<QString> voiceFile(LocalNote note);
    // The folder of opened voice messages ("Voice" in the app's data folder).
    static QString voiceFolder();

    // Linking this device: asks for a code, shows it, waits for the key.
    Q_INVOKABLE void startLinking();
    Q_INVOKABLE void cancelLinking();
    // How the link run waits between polls (tests make it fast).
    void setSleeper(Sleeper sleeper);

    // Browsers: look up the one typed in, hand it the key, list, disconnect.
    QCoro::Task<LinkInfo> lookUpBrowser(LinkRequest request);
    // The same for a bare code as typed ("ABCDE-FGHJK", "abcde fghjk"): the
    // service's browser key must fingerprint to the code, else
    // notTheSameBrowser; the request to approve comes back with the info.
    QCoro::Task<std::pair<LinkRequest, LinkInfo>> lookUpCode(QString typed);
    // A typed bare code without spaces and hyphens, upper-cased; none unless
    // it is ten link-code symbols.
    static std::optional<QString> bareCode(const QString& typed);
    QCoro::Task<> approveBrowser(QString code, QString publicKey);
    QCoro::Task<> loadBrowsers();
    // Whether the service disconnected it; a browser the service still links
    // stays listed.
    QCoro::Task<bool> disconnectBrowser(LinkedBrowser browser);

    // Everything of an account's sealed notes on this device, once the
    // account is deleted: its key in `store`, its pull cursor and import
    // flags, and the opened voice messages `history` names. Raises the
    // store's KeychainError (the rest is gone by then).
    static QCoro::Task<> eraseAccount(QString account, std::shared_ptr<AccountKeyStore> store, LocalHistory* history);

    // Settings keys of an account.
    static QString cursorKey(const QString& account);
    static QString legacyCursorKey(const QString& account);
    static QString importFlagKey(const QString& account, const QString& publicKeyText);

Q_SIGNALS:
    void stateChanged();
    void keyChanged();
    void browsersChanged();
    // A check ended (the checks that waited for it end too).
    void checkFinished();

private:
    void setState(State state, const QString& code = {});
    void setKey(std::optional<P256PrivateKey> key);
    void setBrowsers(QList<LinkedBrowser> browsers);
    void followAccount();
    // Whether the account is still the one an operation began with.
    bool sameAccount(quint64 epoch) const { return epoch == m_epoch; }
    QCoro::Task<> checkOnce();
    QCoro::Task<> registerFirstKey(
        QString account, QList<QByteArray> stored, QList<P256PrivateKey> candidates, quint64 epoch);
    static QCoro::Task<> runLinking(QPointer<NotesSync> self, quint64 run, QPointer<QObject> guard);
    bool currentRun(quint64 run) const { return run == m_linkRun; }

    AppModel& m_app;
    std::shared_ptr<AccountKeyStore> m_store;
    State m_state = State::Unknown;
    QString m_code;
    std::optional<P256PrivateKey> m_key;
    QList<LinkedBrowser> m_browsers;
    std::optional<QString> m_account; // the account the fields belong to
    quint64 m_epoch = 0; // moves on with every change of account
    std::optional<quint64> m_checking; // the account epoch of the running check
    quint64 m_checkRun = 0; // the latest check started
    quint64 m_linkRun = 0; // the current link run; a new start or a cancel moves it on
    std::unique_ptr<QObject> m_linkGuard; // the context of the current run's requests
    Sleeper m_sleeper;
};

} // namespace kirun
