#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace kirun {

// The one error of service calls. Operations raise it (throw) and callers
// catch it by const reference. Two errors are equal when they are the same
// kind with equal payloads.
class APIError : public std::exception
{
public:
    enum class Kind {
        linkGone, // 410
        notFound, // 404
        forbidden, // 403
        conflict, // 409
        invalid, // 422
        http, // any other refused answer, or a 2xx answer that cannot be read
        network, // no answer: the transfer failed
        signedOut, // no token pair, or the service refused to renew it
        cancelled, // the caller gave the request up; shows nothing
        keychainUnavailable, // the secure storage cannot keep or read the tokens
    };

    static APIError linkGone(const QString& message) { return { Kind::linkGone, 0, message }; }
    static APIError notFound(const QString& message) { return { Kind::notFound, 0, message }; }
    static APIError forbidden(const QString& message) { return { Kind::forbidden, 0, message }; }
    static APIError conflict(const QString& message) { return { Kind::conflict, 0, message }; }
    static APIError invalid(const QString& message) { return { Kind::invalid, 0, message }; }
    static APIError http(int status, const QString& message) { return { Kind::http, status, message }; }
    static APIError network(const QString& message) { return { Kind::network, 0, message }; }
    // The request went out and its answer was lost on the way (a cut
    // connection, a time limit): the service may have acted on it.
    static APIError answerLost(const QString& message) { return { Kind::network, 0, message, Doubt::answerLost }; }
    // A success answer whose body is not what the request returns: the service
    // acted, and `message` says what could not be read (for the log only).
    static APIError unreadable(int status, const QString& message)
    {
        return { Kind::http, status, message, Doubt::unreadable };
    }
    static APIError signedOut() { return { Kind::signedOut, 0, {} }; }
    static APIError cancelled() { return { Kind::cancelled, 0, {} }; }
    static APIError keychainUnavailable(const QString& message) { return { Kind::keychainUnavailable, 0, message }; }

    // The error of a refused answer: "detail" of a JSON object body (a string,
    // or the "msg" texts of a list of objects joined by "; "), else the
    // standard reason phrase of the status.
    static APIError fromResponse(int status, const QByteArray& body);

    Kind kind() const { return m_kind; }
    int status() const { return m_status; } // only for http
    const QString& message() const { return m_message; }
    bool isCancelled() const { return m_kind == Kind::cancelled; }
    // Whether the service may have acted on the request although it failed:
    // sending it again may do the same thing twice.
    bool mayHaveActed() const { return m_doubt != Doubt::none; }

    // The text a screen shows: the service's message for the answer cases, fixed
    // texts for network, signedOut and keychainUnavailable, nothing (empty) for
    // cancelled.
    QString userMessage() const;

    // For logs and test output; never shown to the user.
    QString debugDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const APIError& other) const
    {
        return m_kind == other.m_kind && m_status == other.m_status && m_message == other.m_message
            && m_doubt == other.m_doubt;
    }

private:
    enum class Doubt { none, answerLost, unreadable };

    APIError(Kind kind, int status, const QString& message, Doubt doubt = Doubt::none);

    Kind m_kind;
    Doubt m_doubt;
    int m_status;
    QString m_message;
    QByteArray m_what;
};

// The standard short reason phrase of an HTTP status ("Not Found"); a generic
// phrase for codes without one.
QString httpReasonPhrase(int status);

} // namespace kirun
