#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace kirun {

// The earliest date the store knows (1 January of year 1, 00:00 UTC): an
// attribute that was never set. It never shows.
QDateTime distantPast();

// The rows of the store as plain values, with the defaults a row gets when
// nothing is given. `rowId` is the store's own identity of a row (0 until
// stored); the `noteID`, `callID` and `lineID` attributes are ordinary data.

struct StoredNote
{
    qint64 rowId = 0;
    QString noteID;
    QString personID;
    bool mine = false;
    QString kind = QStringLiteral("text");
    QString text;
    QString other;
    QString roomUrl;
    QDateTime at = distantPast();
    bool read = false;
    QString voice;
    qint64 secs = 0;
    bool edited = false;
};

struct StoredCall
{
    qint64 rowId = 0;
    QUuid callID = QUuid::createUuid();
    QString roomID;
    QString partnerID;
    QString partnerName;
    QString partnerLang;
    QDateTime startedAt = distantPast();
    qint64 seconds = 0;
    QString preview;
};

struct StoredLine
{
    qint64 rowId = 0;
    QUuid lineID = QUuid::createUuid();
    bool isMe = false;
    QString name;
    QString text;
    QDateTime at = distantPast();
    // The row of the call the line belongs to; none for a line without a call.
    std::optional<qint64> call;
};

} // namespace kirun
