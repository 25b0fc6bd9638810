/*
 * Turns typed text into a nickname, asks the service for it and maps each outcome to a State.
 * find() shows Searching before it waits, then Found or what stateOf() makes of the error.
 * setState() is the one place that writes m_state, and it signals only real changes.
 * looksLikeNick() stands apart and judges the text alone.
 */
#include "KirunKit/people/NickFinder.h"

#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/NickRules.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/BuildConfig.h"

namespace kirun {

namespace {

// Only network failures carry a message. Status 429 becomes TooMany, and any other error, whatever
// its status, reads as NotFound.
NickFinder::State stateOf(const APIError& error)
{
    using Kind = APIError::Kind;
    if (error.kind() == Kind::network)
        return { NickFinder::Status::Failed, std::nullopt, error.message() };
    if (error.kind() == Kind::http && error.status() == 429)
        return { NickFinder::Status::TooMany };
    return { NickFinder::Status::NotFound };
}

// Blanks and tabs only: a line break before "@" makes no nickname.
QStringView trimBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

NickFinder::NickFinder(AppModel& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
{ }

void NickFinder::setState(State state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void NickFinder::clear()
{
    setState({});
}

QCoro::Task<> NickFinder::find(QString text)
{
    const QString nick = NickRules::parse(text);
    if (!NickRules::isValid(nick)) {
        setState({});
        co_return;
    }
    setState({ Status::Searching });
    std::optional<FoundPerson> found;
    std::optional<APIError> failure;
    try {
        auto request = Endpoints::findPerson(nick);
        found = co_await m_app.session().send(std::move(request), this);
    } catch (const APIError& error) {
        failure = error;
    }
    if (failure) {
        // A cancelled request is no outcome, so it leaves the state as it is.
        if (!failure->isCancelled())
            setState(stateOf(*failure));
        co_return;
    }
    setState({ Status::Found, std::move(found) });
}

bool NickFinder::looksLikeNick(const QString& text)
{
    const QStringView trimmed = trimBlanks(text);
    if (trimmed.startsWith(u'@'))
        return true;
    const QString linkStart = QString::fromUtf8(build::productDomain) + QStringLiteral("/@");
    // With an empty domain the link start would be just "/@", two characters, and would match
    // unrelated text; the size test rules that out.
    if (linkStart.size() > 2 && trimmed.contains(linkStart))
        return true;
    // Lowered first, so capitals alone don't rule a text out.
    return NickRules::isValid(trimmed.toString().toLower());
}

} // namespace kirun

#include "moc_NickFinder.cpp"
