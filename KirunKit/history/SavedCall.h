#pragma once

#include "KirunKit/history/StoredEntities.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

#include <optional>

namespace kirun {

// One transcript line of a finished call.
struct SavedLine
{
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(bool isMe MEMBER isMe)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QDateTime at MEMBER at)

public:
    QUuid id;
    bool isMe = false;
    QString name;
    QString text;
    QDateTime at;

    static SavedLine fromStored(const StoredLine& stored);
    StoredLine toStored() const;

    friend bool operator==(const SavedLine&, const SavedLine&) = default;
};

// A finished call as the local history keeps it. Calls read back from the
// store carry no lines; `LocalHistory::lines` reads them for one call.
struct SavedCall
{
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString roomID MEMBER roomID)
    Q_PROPERTY(QString partnerName MEMBER partnerName)
    Q_PROPERTY(QDateTime startedAt MEMBER startedAt)
    Q_PROPERTY(qint64 seconds MEMBER seconds)
    Q_PROPERTY(QString preview MEMBER preview)

public:
    // How many user-perceived characters of the first line stand for the
    // transcript in lists.
    static constexpr qsizetype previewLength = 140;

    QUuid id;
    QString roomID;
    std::optional<QString> partnerID;
    QString partnerName;
    std::optional<QString> partnerLang;
    QDateTime startedAt;
    qint64 seconds = 0;
    QList<SavedLine> lines;
    QString preview;

    SavedCall() = default;
    // Computes `preview` from the first line; later changes to `lines` leave it.
    SavedCall(QUuid id, QString roomID, std::optional<QString> partnerID, QString partnerName,
        std::optional<QString> partnerLang, QDateTime startedAt, qint64 seconds, QList<SavedLine> lines);

    static QString previewOf(const QList<SavedLine>& lines);
    static SavedCall fromStored(const StoredCall& stored);
    StoredCall toStored() const;

    friend bool operator==(const SavedCall&, const SavedCall&) = default;
};

} // namespace kirun

Q_DECLARE_METATYPE(kirun::SavedLine)
Q_DECLARE_METATYPE(kirun::SavedCall)
