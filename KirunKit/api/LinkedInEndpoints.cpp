/*
 * Builds the requests that list, import and delete the stored LinkedIn contacts, all on one path
 * and told apart by their method.
 */
#include "KirunKit/api/LinkedInEndpoints.h"

#include "KirunKit/api/Requests.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

APIRequest<LinkedInContacts> linkedInContacts()
{
    auto made = get<LinkedInContacts>(u"/linkedin/contacts"_s, true);
    made.timeout = 60;
    return made;
}

APIRequest<LinkedInImport> importLinkedInContacts(const QByteArray& exportFile)
{
    auto made = request<LinkedInImport>("POST", u"/linkedin/contacts"_s, true, exportFile);
    // The body is raw file bytes, not JSON, so the content type is set explicitly.
    made.contentType = u"application/octet-stream"_s;
    made.timeout = 120;
    return made;
}

APIRequest<LinkedInDeleted> deleteLinkedInContacts()
{
    return request<LinkedInDeleted>("DELETE", u"/linkedin/contacts"_s, true);
}

} // namespace kirun::Endpoints
