#pragma once

#include "KirunKit/api/NoteChanges.h"
#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/client/APIRequest.h"

#include <QString>

#include <optional>

// Changes to conversations after they exist: editing and deleting notes,
// clearing a conversation, the archive, guests and declining a request.
// Every id is one path segment; names and page ids go in the query unchanged
// in case (the session encodes them, "+" as "%2B").
namespace kirun::Endpoints {

// PATCH "/notes/<id>" {"text"}.
APIRequest<EditedNote> editNote(const QString& noteID, const QString& text);
// DELETE "/notes/<id>?everyone=true|false".
APIRequest<Acknowledgement> deleteNote(const QString& noteID, bool everyone);
// DELETE "/notes/history?person=…&page=…&everyone=…": "page" is always sent,
// empty for the direct conversation.
APIRequest<Acknowledgement> clearConversation(
    const QString& personID, const std::optional<QString>& pageID, bool everyone);
// GET "/people/archive".
APIRequest<ArchivedChats> archivedChats();
// PUT "/people/archive" {"person", "page", "archived"}: "page" is never null,
// "" for the direct conversation.
APIRequest<Acknowledgement> setArchived(const QString& personID, const std::optional<QString>& pageID, bool archived);
// DELETE "/people/guest?name=…" with the guest's name as listed.
APIRequest<Acknowledgement> removeGuest(const QString& name);
// POST "/requests/<id>/decline": any 2xx answer, not read.
APIRequest<Empty> declineRequest(const QString& requestID);

} // namespace kirun::Endpoints
