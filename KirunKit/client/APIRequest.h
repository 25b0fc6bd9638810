#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kirun {

// One item of a request's query: a name alone when the value is absent.
struct QueryItem
{
    QString name {};
    std::optional<QString> value {};

    bool operator==(const QueryItem&) const = default;
};

// One request to the service, built by a pure builder and sent through
// AuthSession. The answer type T is not stored: it only decides how the session
// reads a successful answer (Empty: not read, RawBytes: handed back, anything
// else: decoded with apiDecoder).
//
// `path` is URL path text below the base address ("/rooms/" + pathSegment(id)):
// the session keeps existing %XX escapes and percent-encodes whatever else a
// path cannot hold.
template<typename T> struct APIRequest
{
    using Answer = T;

    QByteArray method {}; // "GET", "POST", "PUT", "PATCH", "DELETE"
    QString path {};
    std::optional<QByteArray> body {}; // absent: no body and no Content-Type header
    bool authorized = true;
    QList<QueryItem> query {};
    QString contentType = QStringLiteral("application/json");
    double timeout = 20; // seconds

    bool operator==(const APIRequest&) const = default;
};

// The answer type of operations whose successful body is not read.
struct Empty
{
    bool operator==(const Empty&) const = default;
};

// The answer type of downloads: the successful body exactly as received.
struct RawBytes
{
    QByteArray data;
};

} // namespace kirun
