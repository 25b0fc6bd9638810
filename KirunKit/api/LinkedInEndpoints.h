#pragma once

#include "KirunKit/api/LinkedIn.h"
#include "KirunKit/client/APIRequest.h"

#include <QByteArray>

namespace kirun::Endpoints {

// GET "/linkedin/contacts" (60 s: the list can be long).
APIRequest<LinkedInContacts> linkedInContacts();
// POST "/linkedin/contacts": the chosen export file's bytes exactly as read,
// as "application/octet-stream" (120 s). The client never opens the file.
APIRequest<LinkedInImport> importLinkedInContacts(const QByteArray& exportFile);
// DELETE "/linkedin/contacts": removes every stored contact.
APIRequest<LinkedInDeleted> deleteLinkedInContacts();

} // namespace kirun::Endpoints
