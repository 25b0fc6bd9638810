#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <variant>

namespace kirun {

// One result of the local search: a note or a transcript line.
struct HistoryHit
{
    // A note, filed under a conversation.
    struct NotePlace
    {
        QString personID;
        friend bool operator==(const NotePlace&, const NotePlace&) = default;
    };
    // A transcript line: the call's id and the line's own id.
    struct CallPlace
    {
        QUuid id;
        QUuid line;
        friend bool operator==(const CallPlace&, const CallPlace&) = default;
    };
    using Place = std::variant<NotePlace, CallPlace>;

    // "n:" + the note id, or "l:" + the line id as upper-case UUID text.
    QString id;
    Place place;
    QString who;
    bool mine = false;
    QString text;
    QDateTime at;

    friend bool operator==(const HistoryHit&, const HistoryHit&) = default;
};

} // namespace kirun
