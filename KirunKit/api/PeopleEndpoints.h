#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/PeopleSearch.h"
#include "KirunKit/client/APIRequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace kirun::Endpoints {

// The answer of block, report, badge and push registration: a JSON object of
// booleans. Callers rely on success alone and read no entry.
using Acknowledgement = QMap<QString, bool>;

// GET "/people".
APIRequest<QList<Person>> people();
// GET "/notes/inbox".
APIRequest<QList<InboxNote>> inbox();
// POST "/notes" {"to", "text", "page_id"}; a given page id is sent even when empty.
APIRequest<SentNote> sendNote(const QString& to, const QString& text, const std::optional<QString>& pageID = {});
// POST "/notes" {"to", "room_id", "page_id"}: a note that carries a call room.
APIRequest<SentNote> sendRoomNote(const QString& to, const QString& roomID, const std::optional<QString>& pageID = {});
// POST "/notes/voice?to=…[&page_id=…]" with the recorded audio unchanged
// ("audio/mp4", 90 s).
APIRequest<SentVoice> sendVoiceNote(
    const QString& to, const QByteArray& audio, const std::optional<QString>& pageID = {});
// GET "/notes/voice/<voice>": the audio, handed back unread.
APIRequest<RawBytes> voiceAudio(const QString& voiceID);
// POST "/people/<id>/block", no body.
APIRequest<Acknowledgement> blockPerson(const QString& personID);
// POST "/people/<id>/report" {"reason", "note_text"}.
APIRequest<Acknowledgement> reportPerson(
    const QString& personID, const QString& reason, const std::optional<QString>& noteText = {});
// POST "/devices/badge" {"count"} with the count as a JSON number.
APIRequest<Acknowledgement> setBadge(qint64 count);
// POST "/devices/push" {"token", "env", "app"}.
APIRequest<Acknowledgement> registerPush(const QString& token, const QString& env, const QString& app);

// GET "/people/find?nick=…": the nickname goes in as given (not trimmed, not lower-cased).
APIRequest<FoundPerson> findPerson(const QString& nick);
// GET "/requests": the incoming message requests.
APIRequest<QList<MessageRequest>> requests();

} // namespace kirun::Endpoints
