// Linking this device: a one-time link key, the code the user types in the
// browser, and the account key handed over sealed to the link key.
#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/KeyJWK.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/notes/StrictBase64.h"

#include <QCoro/QCoroTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun {

namespace {

// Sent as this device's label by every client of this kind, in every language.
const QString linkLabel = u"iPhone"_s;
constexpr std::chrono::milliseconds pollInterval = 2s;

QCoro::Task<> waitWith(NotesSync::Sleeper sleeper, std::chrono::milliseconds duration)
{
    if (sleeper)
        co_await sleeper(duration);
    else
        co_await QCoro::sleepFor(duration);
}

} // namespace

void NotesSync::setSleeper(Sleeper sleeper)
{
    m_sleeper = std::move(sleeper);
}

void NotesSync::startLinking()
{
    followAccount();
    // The previous run's requests end with its guard; it changes nothing more.
    const quint64 run = ++m_linkRun;
    m_linkGuard = std::make_unique<QObject>();
    QCoro::connect(runLinking(QPointer(this), run, QPointer(m_linkGuard.get())), this, [] {});
}

void NotesSync::cancelLinking()
{
    ++m_linkRun;
    m_linkGuard.reset();
    if (m_state == State::Linking)
        setState(State::NeedsLink);
}

QCoro::Task<> NotesSync::runLinking(QPointer<NotesSync> self, quint64 run, QPointer<QObject> guard)
{
    const auto current = [&self, run] { return self && self->currentRun(run); };
    const P256PrivateKey linkKey = P256PrivateKey::generate();
    const QString publicKey = linkKey.publicKey().text();
    AuthSession& session = self->m_app.session();

    LinkAsked asked;
    try {
        const auto request = Endpoints::askLink(publicKey, linkLabel);
        asked = co_await session.send(request, guard);
    } catch (const APIError&) {
        if (current())
            self->setState(State::Failed);
        co_return;
    }
    if (!current())
        co_return;
    // The service's code must be this key's: the user compares it with the
    // browser's, which computes it from the key it seals to.
    if (LinkCode::fingerprint(publicKey) != asked.code) {
        self->setState(State::Failed);
        co_return;
    }
    self->setState(State::Linking, asked.code);

    while (current() && Clock::current().now() < asked.expiresAt) {
        co_await waitWith(self->m_sleeper, pollInterval);
        if (!current())
            co_return;
        LinkTaken taken;
        try {
            const auto request = Endpoints::linkBox(asked.code);
            taken = co_await session.send(request, guard);
        } catch (const APIError&) {
            continue;
        }
        if (!current())
            co_return;
        const std::optional<QByteArray> box = taken.box ? decodeBase64Strict(QStringView(*taken.box)) : std::nullopt;
        if (!box)
            continue;
        std::optional<P256PrivateKey> received;
        try {
            received = KeyJWK::importKey(NoteBox::open(*box, linkKey, NoteBox::linkLabel));
        } catch (const CryptoError&) {
            break;
        }
        NotesKey accountKey;
        try {
            const auto request = Endpoints::notesKey();
            accountKey = co_await session.send(request, guard);
        } catch (const APIError&) {
            break;
        }
        if (!current())
            co_return;
        // Only the key the service keeps for the account is taken.
        const std::optional<QString> account = self->account();
        if (!accountKey.publicKey || *accountKey.publicKey != received->publicKey().text() || !account)
            break;
        try {
            co_await self->m_store->save(received->rawScalar(), *account);
        } catch (const KeychainError&) {
            // Serves this session; the next launch asks for a link again.
        }
        if (!current())
            co_return;
        self->setKey(received);
        self->setState(State::Ready);
        co_return;
    }
    // Only this run's own code gives way; a newer run keeps its own.
    if (current() && self->m_state == State::Linking && self->m_code == asked.code)
        self->setState(State::NeedsLink);
}

} // namespace kirun
