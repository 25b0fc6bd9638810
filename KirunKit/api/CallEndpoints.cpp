/*
 * Builds the call history request, with the paging query in a function of its own that other paged
 * lists can share.
 */
#include "KirunKit/api/CallEndpoints.h"

#include "KirunKit/api/Requests.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

QList<QueryItem> pageQuery(qint64 limit, const std::optional<QString>& before)
{
    QList<QueryItem> query { { u"limit"_s, QString::number(limit) } };
    // A limit of 20 without a cursor gives just "limit" = "20".
    if (before)
        query.append({ u"before"_s, before });
    return query;
}

APIRequest<Page<CallRecord>> calls(qint64 limit, const std::optional<QString>& before)
{
    auto made = get<Page<CallRecord>>(u"/calls"_s, true);
    made.query = pageQuery(limit, before);
    return made;
}

} // namespace kirun::Endpoints
