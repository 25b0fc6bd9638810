#pragma once

#include "KirunKit/history/LocalNote.h"
#include "KirunKit/history/SavedCall.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

// Conversions between the store's columns and the value records. Dates are
// stored as milliseconds since 1970 UTC, UUIDs as lower-case text, flags as
// 0 or 1.
namespace kirun::history {

qint64 toStoredTime(const QDateTime& at);
QDateTime fromStoredTime(const QVariant& value);
QString toStoredUuid(const QUuid& id);
// A text to bind: Qt SQL binds a null QString as SQL NULL, which the NOT
// NULL text columns refuse, so every text goes through here.
QVariant storedText(const QString& text);

// The columns of a note row in the order of the note statements, starting at
// `first`: note_id, mine, kind, text, other, room_url, at, read, voice, secs,
// edited.
LocalNote noteFromRow(const QSqlQuery& row, int first = 0);
// The same from the values of a row already read.
LocalNote noteFromValues(const QVariantList& row, int first = 0);

// The ten attributes of a note from `mine` to `edited`, then text and other
// again for their search keys.
QVariantList noteAttributes(const LocalNote& note);

// The columns of a call row: call_id, room_id, partner_id, partner_name,
// partner_lang, started_at, seconds, preview.
StoredCall callFromRow(const QSqlQuery& row, int first = 0);

// Binds the values in order and runs a prepared statement; false when there
// is no statement or it fails. The caller reads the rows, then finishes the
// query so no read transaction stays open.
bool runRead(QSqlQuery* query, const QVariantList& values);

} // namespace kirun::history
