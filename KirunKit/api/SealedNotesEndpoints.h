#pragma once

#include "KirunKit/api/SealedNotes.h"
#include "KirunKit/client/APIRequest.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>

namespace kirun::Endpoints {

// GET "/notes/key".
APIRequest<NotesKey> notesKey();
// PUT "/notes/key" {"public_key", "replace"}.
APIRequest<NotesKey> putNotesKey(const QString& publicKey, bool replace);
// GET "/notes/history?after=<n>&recent=1|0&device=iphone", in that order.
APIRequest<HistoryPage> notesHistory(qint64 after, bool recent);
// POST "/notes/import" {"items": [...]}, the items unchanged.
APIRequest<QMap<QString, bool>> importNotes(const QJsonArray& items);
// POST "/notes/link" {"public_key", "label"}.
APIRequest<LinkAsked> askLink(const QString& publicKey, const QString& label);
// GET "/notes/link/<code>/box".
APIRequest<LinkTaken> linkBox(const QString& code);
// GET "/notes/link/<code>".
APIRequest<LinkInfo> linkInfo(const QString& code);
// POST "/notes/link/<code>" {"box"}.
APIRequest<QMap<QString, bool>> answerLink(const QString& code, const QString& box);
// GET "/notes/devices".
APIRequest<QList<LinkedBrowser>> linkedBrowsers();
// DELETE "/notes/devices/<id>".
APIRequest<QMap<QString, bool>> unlinkBrowser(const QString& id);
// POST "/devices/key" {"public_key"}: this device's transcript key; "id" names it.
APIRequest<QMap<QString, QString>> registerDeviceKey(const QString& publicKey);
// GET "/history/inbox?key_id=<id>".
APIRequest<QList<RelayedTranscript>> transcriptInbox(const QString& keyID);

} // namespace kirun::Endpoints
