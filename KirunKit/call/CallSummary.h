#pragma once

#include "KirunKit/call/Transcript.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kirun {

// What a finished call leaves for the after-call screens.
struct CallSummary
{
    Q_GADGET
    Q_PROPERTY(qint64 seconds MEMBER seconds)
    Q_PROPERTY(QString partnerName READ partnerNameText)
    Q_PROPERTY(bool hostEnded READ hostEnded)
    Q_PROPERTY(QString roomID READ roomIDText)
    Q_PROPERTY(bool isHost MEMBER isHost)
    Q_PROPERTY(bool sameLanguage MEMBER sameLanguage)
    Q_PROPERTY(QDateTime startedAt READ startedAtTime)

public:
    enum class EndReason {
        left, // this user left, or the connection to the room ended
        hostEnded, // the call was ended for everyone
    };
    Q_ENUM(EndReason)

    qint64 seconds = 0;
    std::optional<QString> partnerName; // none when nobody joined
    QList<TranscriptTurn> turns; // the feed at the end of the call
    EndReason reason = EndReason::left;
    std::optional<QString> roomID;
    bool isHost = false;
    bool sameLanguage = false;
    std::optional<QDateTime> startedAt; // the time `seconds` counts from

    bool hostEnded() const { return reason == EndReason::hostEnded; }
    QString partnerNameText() const { return partnerName.value_or(QString()); }
    QString roomIDText() const { return roomID.value_or(QString()); }
    QDateTime startedAtTime() const { return startedAt.value_or(QDateTime()); }

    friend bool operator==(const CallSummary&, const CallSummary&) = default;
};

} // namespace kirun

Q_DECLARE_METATYPE(kirun::CallSummary)
