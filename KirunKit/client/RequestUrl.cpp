#include "KirunKit/client/RequestUrl.h"

#include <string_view>

namespace kirun {

namespace {

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// Path text to an encoded path: keeps "/", the characters a path segment may
// hold and existing escapes; encodes the rest (blank, "?", "#", a lone "%",
// non-ASCII) as UTF-8 escapes.
QByteArray encodePath(const QString& path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = path.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 8);
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const bool escape = c == '%' && i + 2 < utf8.size() && isHex(utf8[i + 1]) && isHex(utf8[i + 2]);
        if (isUnreserved(c) || escape || std::string_view("/!$&'()*+,;=:@").find(c) != std::string_view::npos) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

// A query name or value: only what may stand in a query and means nothing
// there stays raw; "&", "=", "+", "#", "%" and blanks are encoded.
QByteArray encodeQueryPart(const QString& text)
{
    return QUrl::toPercentEncoding(text, "!$'()*,;:@/?").replace("+", "%2B");
}

} // namespace

std::optional<QUrl> requestUrl(const QUrl& base, const QString& path, const QList<QueryItem>& query)
{
    if (!base.isValid() || base.host().isEmpty())
        return std::nullopt;
    QUrl url = base;
    QByteArray fullPath = base.path(QUrl::FullyEncoded).toUtf8();
    while (fullPath.endsWith('/'))
        fullPath.chop(1);
    if (!path.startsWith(u'/'))
        fullPath += '/';
    fullPath += encodePath(path);
    url.setPath(QString::fromLatin1(fullPath), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;

    if (!query.isEmpty()) {
        QByteArray encoded;
        for (const QueryItem& item : query) {
            if (!encoded.isEmpty())
                encoded += '&';
            encoded += encodeQueryPart(item.name);
            if (item.value)
                encoded += '=' + encodeQueryPart(*item.value);
        }
        encoded.replace("+", "%2B");
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
        if (!url.isValid() || !url.hasQuery())
            return std::nullopt;
    }
    return url;
}

} // namespace kirun
