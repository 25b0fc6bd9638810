#pragma once

#include "KirunKit/api/CallHistory.h"
#include "KirunKit/client/APIRequest.h"

#include <QList>
#include <QString>

#include <optional>

namespace kirun::Endpoints {

// The query of a paged list: "limit", then "before" when a cursor is given
// (an empty cursor included). The cursor goes back exactly as received.
QList<QueryItem> pageQuery(qint64 limit, const std::optional<QString>& before = {});

// GET "/calls": one page of the account's call history.
APIRequest<Page<CallRecord>> calls(qint64 limit, const std::optional<QString>& before = {});

} // namespace kirun::Endpoints
