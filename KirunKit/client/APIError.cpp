/*
 * Represents a failed service call and words it for two readers: userMessage for the person,
 * debugDescription for the log. fromResponse turns an HTTP status and body into an error, taking
 * the message from the body's "detail" or, failing that, from a standard phrase for the status.
 * Besides its kind, an error carries a doubt about what became of the answer; for the person, that
 * doubt outweighs the kind.
 */
#include "KirunKit/client/APIError.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace kirun {

namespace {

// Fixed names for log text, not translated. Without a default case a compiler can warn when a new
// kind is missing; the final return covers values outside the enum.
const char* kindName(APIError::Kind kind)
{
    switch (kind) {
    case APIError::Kind::linkGone:
        return "linkGone";
    case APIError::Kind::notFound:
        return "notFound";
    case APIError::Kind::forbidden:
        return "forbidden";
    case APIError::Kind::conflict:
        return "conflict";
    case APIError::Kind::invalid:
        return "invalid";
    case APIError::Kind::http:
        return "http";
    case APIError::Kind::network:
        return "network";
    case APIError::Kind::signedOut:
        return "signedOut";
    case APIError::Kind::cancelled:
        return "cancelled";
    case APIError::Kind::keychainUnavailable:
        return "keychainUnavailable";
    }
    return "unknown";
}

// The "detail" of a refused answer, or nothing when the body has none we can use.
std::optional<QString> detailMessage(const QByteArray& body)
{
    QJsonParseError parseError;
    // Malformed JSON, or a body that is not an object, such as an HTML error page from a proxy,
    // yields nothing, and the caller falls back to the status phrase.
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.isEmpty())
        return std::nullopt;
    const QJsonValue detail = object.value(QLatin1StringView("detail"));
    // A plain string is used as it is, even when empty.
    if (detail.isString())
        return detail.toString();
    // The other accepted form is a list of objects, each with its own "msg", as validation errors
    // are often sent.
    if (!detail.isArray())
        return std::nullopt;
    const QJsonArray items = detail.toArray();
    QStringList messages;
    for (const QJsonValue& item : items) {
        // One item that is not an object rejects the whole list, including messages already
        // collected. An object without a string "msg" is merely skipped below.
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject entry = item.toObject();
        const QJsonValue msg = entry.value(QLatin1StringView("msg"));
        if (!entry.isEmpty() && msg.isString())
            messages.append(msg.toString());
    }
    // For example, [{"msg":"too short"},{"msg":5},{"msg":"bad date"}] gives "too short; bad date".
    // If no item had a message the result is an empty string, which still counts as a detail.
    return messages.join(QStringLiteral("; "));
}

} // namespace

// m_what is built from the other four members through debugDescription. Members are initialised in
// the order the class declares them, not the order written here, so m_what has to be declared
// after the rest.
APIError::APIError(Kind kind, int status, const QString& message, Doubt doubt)
    : m_kind(kind)
    , m_doubt(doubt)
    , m_status(status)
    , m_message(message)
    , m_what(debugDescription().toUtf8())
{ }

APIError APIError::fromResponse(int status, const QByteArray& body)
{
    // The phrase is used only if the body has no usable detail; a 404 without one reads "Not
    // Found".
    const QString message = detailMessage(body).value_or(httpReasonPhrase(status));
    // Statuses that have a kind of their own are mapped to it, which lets callers test the kind
    // instead of a number. The others, 401 and 5xx among them, stay generic and keep their number.
    switch (status) {
    case 403:
        return forbidden(message);
    case 404:
        return notFound(message);
    case 409:
        return conflict(message);
    case 410:
        return linkGone(message);
    case 422:
        return invalid(message);
    default:
        return http(status, message);
    }
}

QString APIError::userMessage() const
{
    // The decoder's detail is for the log: the person is told what happened.
    if (m_doubt == Doubt::unreadable)
        return QCoreApplication::translate(
            "APIError", "The service's answer could not be read. Please try again later.");
    // Tested before the kind, because a generic "no connection" would hide that the request may
    // already have taken effect, and repeating it could do it twice.
    if (m_doubt == Doubt::answerLost)
        return QCoreApplication::translate(
            "APIError", "The connection was lost before the service answered: this may not have been done.");
    switch (m_kind) {
    case Kind::network:
        return QCoreApplication::translate("APIError", "No connection. Check the internet and try again.");
    case Kind::signedOut:
        return QCoreApplication::translate("APIError", "Sign-in failed. Please try again.");
    case Kind::keychainUnavailable:
        return QCoreApplication::translate(
            "APIError", "The secure storage is locked or unavailable. Unlock your keyring and try again.");
    // An empty text: a cancelled call has nothing to tell the person, so callers should check for
    // it before showing a message.
    case Kind::cancelled:
        return {};
    // The remaining kinds show the stored message, which for errors made by fromResponse is the
    // service's own detail or the English status phrase.
    default:
        return m_message;
    }
}

// Gives the kind, then the extras that apply: "http 503: Service Unavailable", or "network (answer
// lost)" when the message is empty. The constructor calls this while the object is still being
// built, so it may read only members set before m_what.
QString APIError::debugDescription() const
{
    QString text = QString::fromLatin1(kindName(m_kind));
    // Only the generic kind prints its number, as the name alone would not tell which status it
    // was.
    if (m_kind == Kind::http)
        text += u' ' + QString::number(m_status);
    if (m_doubt == Doubt::answerLost)
        text += QStringLiteral(" (answer lost)");
    if (!m_message.isEmpty())
        text += QStringLiteral(": ") + m_message;
    return text;
}

// Looks up the exact status first and falls back to the name of its class, so the result is never
// empty. The phrases are plain English and are not translated.
QString httpReasonPhrase(int status)
{
    const char* phrase = nullptr;
    switch (status) {
    // clang-format off
    case 100: phrase = "Continue"; break;
    case 101: phrase = "Switching Protocols"; break;
    case 200: phrase = "OK"; break;
    case 201: phrase = "Created"; break;
    case 202: phrase = "Accepted"; break;
    case 204: phrase = "No Content"; break;
    case 301: phrase = "Moved Permanently"; break;
    case 302: phrase = "Found"; break;
    case 303: phrase = "See Other"; break;
    case 304: phrase = "Not Modified"; break;
    case 307: phrase = "Temporary Redirect"; break;
    case 308: phrase = "Permanent Redirect"; break;
    case 400: phrase = "Bad Request"; break;
    case 401: phrase = "Unauthorized"; break;
    case 402: phrase = "Payment Required"; break;
    case 403: phrase = "Forbidden"; break;
    case 404: phrase = "Not Found"; break;
    case 405: phrase = "Method Not Allowed"; break;
    case 406: phrase = "Not Acceptable"; break;
    case 408: phrase = "Request Timeout"; break;
    case 409: phrase = "Conflict"; break;
    case 410: phrase = "Gone"; break;
    case 411: phrase = "Length Required"; break;
    case 412: phrase = "Precondition Failed"; break;
    case 413: phrase = "Content Too Large"; break;
    case 414: phrase = "URI Too Long"; break;
    case 415: phrase = "Unsupported Media Type"; break;
    case 422: phrase = "Unprocessable Content"; break;
    case 425: phrase = "Too Early"; break;
    case 428: phrase = "Precondition Required"; break;
    case 429: phrase = "Too Many Requests"; break;
    case 500: phrase = "Internal Server Error"; break;
    case 501: phrase = "Not Implemented"; break;
    case 502: phrase = "Bad Gateway"; break;
    case 503: phrase = "Service Unavailable"; break;
    case 504: phrase = "Gateway Timeout"; break;
    // clang-format on
    default:
        break;
    }
    // A listed status ends here; the ranges below see only the unlisted ones. 418 gives "Client
    // Error" and 599 "Server Error", while 0 or 600 lies outside every class and gives "Unknown
    // Status".
    if (phrase)
        return QString::fromLatin1(phrase);
    if (status >= 100 && status < 200)
        return QStringLiteral("Informational");
    if (status >= 200 && status < 300)
        return QStringLiteral("Success");
    if (status >= 300 && status < 400)
        return QStringLiteral("Redirection");
    if (status >= 400 && status < 500)
        return QStringLiteral("Client Error");
    if (status >= 500 && status < 600)
        return QStringLiteral("Server Error");
    return QStringLiteral("Unknown Status");
}

} // namespace kirun
