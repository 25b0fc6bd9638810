// Handing the account key to a browser, and the browsers linked to the account.
#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/notes/KeyJWK.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/notes/StrictBase64.h"

namespace kirun {

QCoro::Task<LinkInfo> NotesSync::lookUpBrowser(LinkRequest request)
{
    if (m_state != State::Ready)
        throw Problem(Problem::Kind::notReady);
    const auto lookUp = Endpoints::linkInfo(request.code);
    LinkInfo info = co_await m_app.session().send(lookUp, this);
    // The service must know the very key the browser showed.
    if (info.publicKey != request.publicKey)
        throw Problem(Problem::Kind::notTheSameBrowser);
    co_return info;
}

std::optional<QString> NotesSync::bareCode(const QString& typed)
{
    QString code = typed.trimmed().toUpper();
    code.remove(u' ').remove(u'-');
    if (code.size() != LinkCode::length)
        return std::nullopt;
    for (const QChar symbol : code) {
        if (!LinkCode::symbols.contains(symbol))
            return std::nullopt;
    }
    return code;
}

QCoro::Task<std::pair<LinkRequest, LinkInfo>> NotesSync::lookUpCode(QString typed)
{
    if (m_state != State::Ready)
        throw Problem(Problem::Kind::notReady);
    const std::optional<QString> code = bareCode(typed);
    if (!code)
        throw Problem(Problem::Kind::notTheSameBrowser);
    const auto lookUp = Endpoints::linkInfo(*code);
    LinkInfo info = co_await m_app.session().send(lookUp, this);
    // Without the link text only the code vouches for the key: the key the
    // service names must be the one the code was made from.
    if (LinkCode::fingerprint(info.publicKey) != *code)
        throw Problem(Problem::Kind::notTheSameBrowser);
    co_return std::pair { LinkRequest { *code, info.publicKey }, info };
}

QCoro::Task<> NotesSync::approveBrowser(QString code, QString publicKey)
{
    if (!m_key)
        throw Problem(Problem::Kind::notReady);
    const std::optional<QByteArray> bytes = decodeBase64Strict(QStringView(publicKey));
    if (!bytes)
        throw Problem(Problem::Kind::notReady);
    const P256PublicKey browser = P256PublicKey::fromX963(*bytes);
    const QByteArray box = NoteBox::seal(KeyJWK::exportKey(*m_key), browser, NoteBox::linkLabel);
    const auto request = Endpoints::answerLink(code, QString::fromLatin1(encodeBase64(box)));
    co_await m_app.session().send(request, this);
}

QCoro::Task<> NotesSync::loadBrowsers()
{
    followAccount();
    const quint64 epoch = m_epoch;
    try {
        const auto request = Endpoints::linkedBrowsers();
        QList<LinkedBrowser> browsers = co_await m_app.session().send(request, this);
        if (sameAccount(epoch))
            setBrowsers(std::move(browsers));
    } catch (const APIError&) {
        // The list stays as it was.
    }
}

QCoro::Task<bool> NotesSync::disconnectBrowser(LinkedBrowser browser)
{
    const quint64 epoch = m_epoch;
    try {
        const auto request = Endpoints::unlinkBrowser(browser.id);
        co_await m_app.session().send(request, this);
    } catch (const APIError&) {
        // Still linked on the service: it stays listed, and the screen says so.
        co_return false;
    }
    if (sameAccount(epoch)) {
        QList<LinkedBrowser> kept = m_browsers;
        kept.removeIf([&browser](const LinkedBrowser& listed) { return listed.id == browser.id; });
        setBrowsers(std::move(kept));
    }
    co_return true;
}

} // namespace kirun
