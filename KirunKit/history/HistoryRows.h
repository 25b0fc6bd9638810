#pragma once

#include "KirunKit/history/HistoryConnection.h"
#include "KirunKit/history/LocalNote.h"
#include "KirunKit/history/SavedCall.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

// Conversions between the store's columns and the value records. Dates are
// stored as milliseconds since 1970 UTC, UUIDs as lower-case text, flags as
// 0 or 1.
namespace kirun::history {

qint64 toStoredTime(const QDateTime& at);
QDateTime fromStoredTime(qint64 msecs);
QString toStoredUuid(const QUuid& id);

// The columns of a note row in the order of the note statements, starting at
// `first`: note_id, mine, kind, text, other, room_url, at, read, voice, secs,
// edited.
LocalNote noteFromRow(const HistoryConnection::Query& row, int first = 0);

// The columns of a call row: call_id, room_id, partner_id, partner_name,
// partner_lang, started_at, seconds, preview.
StoredCall callFromRow(const HistoryConnection::Query& row, int first = 0);

} // namespace kirun::history
