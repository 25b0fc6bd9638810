#pragma once

#include "KirunKit/client/APIRequest.h"

#include <QUrl>

#include <optional>

namespace kirun {

// The address of one request: the base address, exactly one "/" and the path
// (existing %XX escapes kept, anything else a path cannot hold encoded), then
// the query items in order with names and values percent-encoded and every
// "+" sent as "%2B" (a raw "+" reads as a blank on the service). Nothing when
// the address cannot be formed: the request must then fail, never go out
// without its query.
std::optional<QUrl> requestUrl(const QUrl& base, const QString& path, const QList<QueryItem>& query);

} // namespace kirun
