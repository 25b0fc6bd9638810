#pragma once

#include "KirunKit/client/APIRequest.h"
#include "KirunKit/client/JsonBody.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

namespace kirun::Endpoints {

// A request with the defaults of every builder: no query, "application/json",
// 20 seconds; a body only when one is given.
template<typename T>
APIRequest<T> request(QByteArray method, QString path, bool authorized, std::optional<QByteArray> body = {})
{
    APIRequest<T> made;
    made.method = std::move(method);
    made.path = std::move(path);
    made.authorized = authorized;
    made.body = std::move(body);
    return made;
}

// The plain GET: no query, no body. Every parameterless read is this request
// on a fixed path; the caller names the answer type.
template<typename T> APIRequest<T> get(const QString& path, bool authorized)
{
    return request<T>("GET", path, authorized);
}

// The plain GET with the access token: the same request as get(path, true).
template<typename T> APIRequest<T> authorizedGet(const QString& path)
{
    return get<T>(path, true);
}

// Key-value request bodies have one builder, shared with the client core.
using kirun::jsonBody;

} // namespace kirun::Endpoints
