#include "KirunKit/history/HistoryRows.h"

#include "KirunKit/history/StoredEntities.h"

namespace kirun::history {

namespace {

std::optional<QString> presentUnlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

qint64 toStoredTime(const QDateTime& at)
{
    return (at.isValid() ? at : distantPast()).toMSecsSinceEpoch();
}

QDateTime fromStoredTime(const QVariant& value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

QString toStoredUuid(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces);
}

QVariant storedText(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

namespace {

// Builds a note from the eleven note columns, `value(i)` giving column i.
template<typename Value> LocalNote noteFrom(Value value)
{
    LocalNote note;
    note.id = value(0).toString();
    note.mine = value(1).toBool();
    note.kind = value(2).toString();
    note.text = value(3).toString();
    note.other = presentUnlessEmpty(value(4).toString());
    note.roomUrl = presentUnlessEmpty(value(5).toString());
    note.at = fromStoredTime(value(6));
    note.read = value(7).toBool();
    note.voice = presentUnlessEmpty(value(8).toString());
    // Always present: a note stored without a length reads back as 0.
    note.secs = value(9).toLongLong();
    note.edited = value(10).toBool();
    return note;
}

} // namespace

LocalNote noteFromValues(const QVariantList& row, int first)
{
    return noteFrom([&](int i) { return row.at(first + i); });
}

LocalNote noteFromRow(const QSqlQuery& row, int first)
{
    return noteFrom([&](int i) { return row.value(first + i); });
}

QVariantList noteAttributes(const LocalNote& note)
{
    const QVariant other = storedText(note.other.value_or(QString()));
    return {
        note.mine,
        storedText(note.kind),
        storedText(note.text),
        other,
        storedText(note.roomUrl.value_or(QString())),
        toStoredTime(note.at),
        note.read,
        storedText(note.voice.value_or(QString())),
        note.secs.value_or(0),
        note.edited,
        storedText(note.text),
        other,
    };
}

StoredCall callFromRow(const QSqlQuery& row, int first)
{
    StoredCall call;
    call.callID = QUuid::fromString(row.value(first).toString());
    call.roomID = row.value(first + 1).toString();
    call.partnerID = row.value(first + 2).toString();
    call.partnerName = row.value(first + 3).toString();
    call.partnerLang = row.value(first + 4).toString();
    call.startedAt = fromStoredTime(row.value(first + 5));
    call.seconds = row.value(first + 6).toLongLong();
    call.preview = row.value(first + 7).toString();
    return call;
}

bool runRead(QSqlQuery* query, const QVariantList& values)
{
    if (!query)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        query->bindValue(int(i), values.at(i));
    return query->exec();
}

} // namespace kirun::history
