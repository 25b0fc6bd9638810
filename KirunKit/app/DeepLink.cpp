#include "KirunKit/app/DeepLink.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/app/NickRules.h"
#include "KirunKit/core/BuildConfig.h"

#include <QTextBoundaryFinder>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kirun::DeepLink {

namespace {

constexpr QStringView httpsPrefix = u"https:";
constexpr QStringView ownPrefix = u"kirun://";

// A link the URL parser accepts as written; text it would have to repair is
// not a link.
std::optional<QUrl> parseUrl(QStringView link)
{
    QUrl url(link.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

QString decoded(QStringView encoded)
{
    return QUrl::fromPercentEncoding(encoded.toUtf8());
}

// The path's parts, split on the separators as written and decoded one by
// one, so an encoded "/" stays inside its part. Empty parts (a trailing or
// doubled "/") are no parts.
QStringList pathParts(const QUrl& url)
{
    QStringList parts;
    const QString path = url.path(QUrl::FullyEncoded);
    for (QStringView piece : QStringView(path).split(u'/', Qt::SkipEmptyParts))
        parts << decoded(piece);
    return parts;
}

bool isAllowedWebLink(QStringView link, const QUrl& url)
{
    // QUrl has already lower-cased (and IDNA-normalised) the host.
    return link.startsWith(httpsPrefix) && allowedHosts().contains(url.host());
}

// The authority of an own-scheme link exactly as written.
QStringView ownAuthority(QStringView link)
{
    const QStringView rest = link.sliced(ownPrefix.size());
    qsizetype end = rest.size();
    for (QChar stop : { u'/', u'?', u'#' }) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    return rest.first(end);
}

// The link's query items in order: (decoded name, decoded value, whether a
// value was given at all). "+" is not a space here.
struct QueryItem
{
    QString name;
    QString value;
    bool hasValue = false;
};

QList<QueryItem> queryItems(const QUrl& url)
{
    QList<QueryItem> items;
    if (!url.hasQuery())
        return items;
    const QString query = url.query(QUrl::FullyEncoded);
    for (QStringView piece : QStringView(query).split(u'&')) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            items.append({ decoded(piece), QString(), false });
        else
            items.append({ decoded(piece.first(equals)), decoded(piece.sliced(equals + 1)), true });
    }
    return items;
}

QString firstGraphemes(const QString& text, int count)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int taken = 0; taken < count; ++taken) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.first(end);
}

} // namespace

bool isRoomCode(QStringView code)
{
    if (code.size() != roomCodeLength)
        return false;
    for (QChar c : code) {
        if (!roomCodeCharacters.contains(c))
            return false;
    }
    return true;
}

const QStringList& allowedHosts()
{
    static const QStringList hosts = [] {
        const QString domain = QString::fromUtf8(build::productDomain).toLower();
        QStringList list { webHost(), domain, u"www."_s + domain };
        list.removeAll(QString());
        list.removeDuplicates();
        return list;
    }();
    return hosts;
}

QString webHost()
{
    return Catalog::defaultBaseURL().host();
}

namespace {

// The nickname of a profile link as written; `url` is the link parsed.
std::optional<QString> profileNick(QStringView link, const QUrl& url)
{
    QStringList parts;
    if (isAllowedWebLink(link, url)) {
        parts = pathParts(url);
    } else if (link.startsWith(u"kirun://@")) {
        // The text after the scheme as written, query included: a query
        // glued to the nickname makes it no nickname.
        for (QStringView piece : link.sliced(ownPrefix.size()).split(u'/', Qt::SkipEmptyParts))
            parts << piece.toString();
    } else {
        return std::nullopt;
    }
    if (parts.isEmpty() || parts.size() > 2 || !parts.front().startsWith(u'@'))
        return std::nullopt;
    const QString candidate = parts.front().sliced(1).toLower();
    if (!NickRules::isValid(candidate))
        return std::nullopt;
    return candidate;
}

std::optional<QString> preparedMessage(const QUrl& url)
{
    const QStringList parts = pathParts(url);
    if (parts.isEmpty() || parts.back() != u"write")
        return std::nullopt;
    for (const QueryItem& item : queryItems(url)) {
        if (item.name != u"text")
            continue;
        if (!item.hasValue)
            return std::nullopt;
        const QString text = item.value.trimmed();
        if (text.isEmpty())
            return std::nullopt;
        return firstGraphemes(text, maxMessageLength);
    }
    return std::nullopt;
}

std::optional<QString> callRoomCode(QStringView link, const QUrl& url)
{
    QStringList parts;
    if (isAllowedWebLink(link, url)) {
        parts = pathParts(url);
    } else if (link.startsWith(ownPrefix) && ownAuthority(link) == u"c") {
        parts = QStringList { u"c"_s } + pathParts(url);
    } else {
        return std::nullopt;
    }
    if (parts.size() != 2 || parts.front() != u"c" || !isRoomCode(parts.back()))
        return std::nullopt;
    return parts.back();
}

} // namespace

std::optional<Link> parse(QStringView link)
{
    const auto url = parseUrl(link);
    if (!url)
        return std::nullopt;
    if (auto nick = profileNick(link, *url))
        return ProfileLink { std::move(*nick), preparedMessage(*url) };
    if (auto code = callRoomCode(link, *url))
        return CallRoomLink { std::move(*code) };
    return std::nullopt;
}

std::optional<QString> nick(QStringView link)
{
    const auto parsed = parse(link);
    const auto* profile = parsed ? std::get_if<ProfileLink>(&*parsed) : nullptr;
    return profile ? std::optional(profile->nick) : std::nullopt;
}

std::optional<QString> messageText(QStringView link)
{
    const auto parsed = parse(link);
    const auto* profile = parsed ? std::get_if<ProfileLink>(&*parsed) : nullptr;
    return profile ? profile->message : std::nullopt;
}

std::optional<QString> roomCode(QStringView link)
{
    const auto parsed = parse(link);
    const auto* room = parsed ? std::get_if<CallRoomLink>(&*parsed) : nullptr;
    return room ? std::optional(room->code) : std::nullopt;
}

std::optional<QString> roomLink(QStringView code)
{
    if (!isRoomCode(code))
        return std::nullopt;
    return u"https://"_s + webHost() + u"/c/"_s + code;
}

} // namespace kirun::DeepLink
