/*
 * Settles which notes key this device uses by comparing the keys in the store with the one the
 * service keeps for the account. check() lets one checkOnce() run per account; that adopts a
 * matching key, hands over to registerFirstKey() when the service has none, calls startOver() when
 * nobody else holds the service's key, and otherwise leaves the device needing a link. An account
 * change goes through followAccount(), which clears the fields and moves m_epoch on, so an
 * operation resumed with an older epoch can tell that its result no longer applies. The setters
 * emit the signals that listeners follow.
 */
#include "KirunKit/notes/NotesSync.h"

#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/NotesSettings.h"

#include <QCoro/QCoroSignal>
#include <QHash>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

const char* problemText(NotesSync::Problem::Kind kind)
{
    return kind == NotesSync::Problem::Kind::notReady ? "the notes key is not held here"
                                                      : "the browser is not the one typed in";
}

// Unreadable entries are dropped here, but callers keep the raw list as well, because
// registerFirstKey() may have to put the old bytes back.
QList<P256PrivateKey> validKeys(const QList<QByteArray>& stored)
{
    QList<P256PrivateKey> keys;
    for (const QByteArray& bytes : stored) {
        try {
            keys.append(P256PrivateKey::fromRaw(bytes));
        } catch (const CryptoError&) {
            // Not a key: as if absent.
        }
    }
    return keys;
}

} // namespace

NotesSync::Problem::Problem(Kind kind)
    : std::runtime_error(problemText(kind))
    , m_kind(kind)
{ }

NotesSync::ClipProblem::ClipProblem()
    : std::runtime_error("the note has no voice clip")
{ }

// m_account is initialised through account(), which reads m_app, so m_app must stay declared
// before it.
NotesSync::NotesSync(AppModel& app, std::shared_ptr<AccountKeyStore> store, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_store(std::move(store))
    , m_account(account())
{
    // check(), startOver() and pull() also call followAccount() themselves, so they do not depend
    // on this signal having arrived first.
    connect(&app, &AppModel::userChanged, this, &NotesSync::followAccount);
}

NotesSync::~NotesSync() = default;

NotesSync& NotesSync::shared(AppModel& app)
{
    // The app model is the parent and deletes the notes model with itself. The QPointer then reads
    // null, so a later app model at the same address gets a new one instead of a dangling pointer.
    static QHash<const AppModel*, QPointer<NotesSync>> models;
    QPointer<NotesSync>& model = models[&app];
    if (!model)
        model = new NotesSync(app, std::make_shared<KeychainAccountKeyStore>(), &app);
    return *model;
}

// This text names the store entries and the settings keys, so a change of its form would orphan
// what is already kept under it.
std::optional<QString> NotesSync::account() const
{
    const std::optional<User>& user = m_app.user();
    if (!user)
        return std::nullopt;
    return user->id.toString(QUuid::WithoutBraces).toLower();
}

QStringList NotesSync::browserLabels() const
{
    QStringList labels;
    for (const LinkedBrowser& browser : m_browsers)
        labels.append(browser.label);
    return labels;
}

void NotesSync::setState(State state, const QString& code)
{
    // A code is kept only while linking; any other state clears it. A new code within the same
    // state still counts as a change and is signalled.
    const QString newCode = state == State::Linking ? code : QString();
    if (state == m_state && newCode == m_code)
        return;
    m_state = state;
    m_code = newCode;
    Q_EMIT stateChanged();
}

// Emits even when the key is the same as before, unlike the other two setters.
void NotesSync::setKey(std::optional<P256PrivateKey> key)
{
    m_key = std::move(key);
    Q_EMIT keyChanged();
}

void NotesSync::setBrowsers(QList<LinkedBrowser> browsers)
{
    if (browsers == m_browsers)
        return;
    m_browsers = std::move(browsers);
    Q_EMIT browsersChanged();
}

// The new account and epoch are set before any signal goes out, so a listener that calls back into
// this model returns early here and does not reset twice.
void NotesSync::followAccount()
{
    const std::optional<QString> now = account();
    if (now == m_account)
        return;
    // Another account (or none): what this one knew must not serve it.
    m_account = now;
    ++m_epoch;
    // Ends a running link without passing through NeedsLink; the Unknown state set below also
    // clears its code.
    ++m_linkRun;
    m_linkGuard.reset();
    setBrowsers({});
    if (m_key)
        setKey(std::nullopt);
    setState(State::Unknown);
}

QCoro::Task<> NotesSync::check()
{
    followAccount();
    if (!account())
        co_return;
    // Two first checks at once would each make a key: one registered, the
    // other kept, and the account's history sealed to a key nobody holds.
    if (m_checking == m_epoch) {
        co_await qCoro(this, &NotesSync::checkFinished);
        co_return;
    }
    const QPointer<NotesSync> self(this);
    // After an account change a second check may start while the first still waits. The number
    // stops the first from clearing the second's mark: run 1 ends, m_checkRun is 2, and m_checking
    // stays.
    const quint64 run = ++m_checkRun;
    m_checking = m_epoch;
    co_await checkOnce();
    // The model may be destroyed during the wait, after which no member may be touched.
    if (!self)
        co_return;
    if (run == m_checkRun)
        m_checking.reset();
    Q_EMIT checkFinished();
}

QCoro::Task<> NotesSync::checkOnce()
{
    const std::optional<QString> account = this->account();
    if (!account)
        co_return;
    const quint64 epoch = m_epoch;
    // A failure shows only while nothing is decided yet: a device that is already Ready, or is
    // linking, keeps its state when a later check cannot reach the service or the store.
    const auto failIfUndecided = [this, epoch] {
        if (sameAccount(epoch) && m_state == State::Unknown)
            setState(State::Failed);
    };

    NotesKey answer;
    QList<QByteArray> stored;
    try {
        const auto request = Endpoints::notesKey();
        answer = co_await m_app.session().send(request, this);
        if (!sameAccount(epoch))
            co_return;
        stored = co_await m_store->loadAll(*account);
    } catch (const APIError&) {
        failIfUndecided();
        co_return;
    } catch (const KeychainError&) {
        // A store that cannot be read is not an empty one.
        failIfUndecided();
        co_return;
    }
    if (!sameAccount(epoch))
        co_return;
    const QList<P256PrivateKey> candidates = validKeys(stored);

    // The service knows no key for this account, so this device offers one.
    if (!answer.publicKey) {
        co_await registerFirstKey(*account, stored, candidates, epoch);
        co_return;
    }
    // The store may return several keys, and the one the service names need not be the first.
    for (const P256PrivateKey& candidate : candidates) {
        if (candidate.publicKey().text() == *answer.publicKey) {
            setKey(candidate);
            setState(State::Ready);
            co_return;
        }
    }
    // A running link is left alone, since startOver() would cancel it; the code then falls through
    // to the end, where the key is dropped and the state stays Linking.
    if (answer.heldElsewhere == false && m_state != State::Linking) {
        // Nobody else holds the service's key: nothing is lost by replacing it.
        bool failed = false;
        try {
            co_await startOver();
        } catch (const APIError&) {
            failed = true;
        } catch (const KeychainError&) {
            failed = true;
        }
        if (failed)
            failIfUndecided();
        co_return;
    }
    // No stored key matches the service's, so notes sealed with the held one would be unreadable
    // to the account's other devices.
    setKey(std::nullopt);
    if (m_state != State::Linking)
        setState(State::NeedsLink);
}

// The arguments are taken by value because the coroutine goes on using them after it suspends.
QCoro::Task<> NotesSync::registerFirstKey(
    QString account, QList<QByteArray> stored, QList<P256PrivateKey> candidates, quint64 epoch)
{
    // A valid key already in the store is offered again rather than replaced, for instance one
    // whose registration was never answered.
    const bool fresh = candidates.isEmpty();
    const P256PrivateKey key = fresh ? P256PrivateKey::generate() : candidates.first();
    const auto failIfUndecided = [this, epoch] {
        if (sameAccount(epoch) && m_state == State::Unknown)
            setState(State::Failed);
    };
    try {
        // Kept before it is registered: a registered key the store lost would
        // leave the account's history sealed to a key nobody holds.
        if (fresh)
            co_await m_store->save(key.rawScalar(), account);
    } catch (const KeychainError&) {
        failIfUndecided();
        co_return;
    }
    // Stays false when the account changed during the save: the request would go out under the new
    // account's session, so it is not sent and the saved key is taken back below.
    bool registered = false;
    if (sameAccount(epoch)) {
        try {
            const auto request = Endpoints::putNotesKey(key.publicKey().text(), false);
            co_await m_app.session().send(request, this);
            registered = true;
        } catch (const APIError&) { }
    }
    if (!registered) {
        // Refused (another device registered first) or never sent: the
        // store goes back to what it held, so it keeps no key the service
        // does not know.
        if (fresh) {
            try {
                // A fresh key with a non-empty list means that no stored entry was a valid key;
                // the first entry's bytes go back as they were.
                if (stored.isEmpty())
                    co_await m_store->remove(account);
                else
                    co_await m_store->save(stored.first(), account);
            } catch (const KeychainError&) { }
        }
        failIfUndecided();
        co_return;
    }
    if (!sameAccount(epoch))
        co_return;
    setKey(key);
    setState(State::Ready);
}

QCoro::Task<> NotesSync::startOver()
{
    followAccount();
    const std::optional<QString> account = this->account();
    if (!account)
        co_return;
    const quint64 epoch = m_epoch;
    // A link still running could later deliver another key and overwrite the fresh one.
    cancelLinking();
    const P256PrivateKey fresh = P256PrivateKey::generate();

    // The previous item comes back when the service refuses the new key.
    const std::optional<QByteArray> previous = co_await m_store->load(*account);
    if (!sameAccount(epoch))
        co_return;
    // Saved before it is sent, for the same reason as in registerFirstKey(). A KeychainError here
    // leaves the function before the service hears of the new key.
    co_await m_store->save(fresh.rawScalar(), *account);
    // The error is carried out of the handler because C++ allows no co_await inside a catch block,
    // and restoring the store has to wait.
    std::optional<APIError> refused;
    try {
        const auto request = Endpoints::putNotesKey(fresh.publicKey().text(), true);
        co_await m_app.session().send(request, this);
    } catch (const APIError& error) {
        refused = error;
    }
    if (refused) {
        try {
            if (previous)
                co_await m_store->save(*previous, *account);
            else
                co_await m_store->remove(*account);
        } catch (const KeychainError&) {
            // The service still holds the previous key; the next check finds
            // no match and asks for a link, which loses nothing.
        }
        throw *refused;
    }
    if (!sameAccount(epoch))
        co_return;
    // With both cursors gone, the next pull starts from 0 and counts as a first pull, so its notes
    // arrive as read. They go before the signals below, so a pull started by a listener already
    // sees them gone.
    QSettings settings;
    settings.remove(notesSettingsKey(cursorKey(*account)));
    settings.remove(notesSettingsKey(legacyCursorKey(*account)));
    // The key comes before the state, so whoever reacts to Ready finds the key in place.
    setKey(fresh);
    setState(State::Ready);
}

QString NotesSync::cursorKey(const QString& account)
{
    return u"notes-seq2-"_s + account;
}

QString NotesSync::legacyCursorKey(const QString& account)
{
    return u"notes-seq-"_s + account;
}

// The start of the public key is part of the name, so after startOver() the flag of the old key
// does not match and the local history is imported again under the new one.
QString NotesSync::importFlagKey(const QString& account, const QString& publicKeyText)
{
    return u"notes-uploaded-"_s + account + u'-' + publicKeyText.left(16);
}

} // namespace kirun

#include "moc_NotesSync.cpp"
