/*
 * Converts between stored columns and the notes, calls, times and ids used elsewhere. The row
 * functions read by position, counting from `first`, so a statement must select its columns in the
 * order used here. Call them only after next() has returned true.
 */
#include "KirunKit/history/HistoryRows.h"

#include "KirunKit/history/StoredEntities.h"

namespace kirun::history {

namespace {

std::optional<QString> presentUnlessEmpty(const QString& text)
{
    // A present but empty text therefore also reads back as absent.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

qint64 toStoredTime(const QDateTime& at)
{
    // An invalid time comes back as the distantPast() date, not as invalid.
    return (at.isValid() ? at : distantPast()).toMSecsSinceEpoch();
}

QDateTime fromStoredTime(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

QString toStoredUuid(const QUuid& id)
{
    // QUuid writes lower-case digits, so a text comparison must use the same case.
    return id.toString(QUuid::WithoutBraces);
}

LocalNote noteFromRow(const HistoryConnection::Query& row, int first)
{
    LocalNote note;
    // With `first` 2, the id is column 2 and `edited` column 12.
    note.id = row.text(first);
    note.mine = row.flag(first + 1);
    note.kind = row.text(first + 2);
    note.text = row.text(first + 3);
    note.other = presentUnlessEmpty(row.text(first + 4));
    note.roomUrl = presentUnlessEmpty(row.text(first + 5));
    note.at = fromStoredTime(row.integer(first + 6));
    note.read = row.flag(first + 7);
    note.voice = presentUnlessEmpty(row.text(first + 8));
    // Always present: a note stored without a length reads back as 0.
    note.secs = row.integer(first + 9);
    note.edited = row.flag(first + 10);
    return note;
}

StoredCall callFromRow(const HistoryConnection::Query& row, int first)
{
    StoredCall call;
    // Text that is no UUID gives a null id, without an error.
    call.callID = QUuid::fromString(row.text(first));
    call.roomID = row.text(first + 1);
    call.partnerID = row.text(first + 2);
    call.partnerName = row.text(first + 3);
    call.partnerLang = row.text(first + 4);
    call.startedAt = fromStoredTime(row.integer(first + 5));
    call.seconds = row.integer(first + 6);
    call.preview = row.text(first + 7);
    return call;
}

} // namespace kirun::history
