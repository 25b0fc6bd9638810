#pragma once

#include "KirunKit/history/LocalNote.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace kirun {

// Where a page of a conversation ends: the oldest note read so far, by its
// moment and its place in the store (notes of the same moment keep their
// order).
struct NoteCursor
{
    QDateTime at;
    qint64 row = 0;

    friend bool operator==(const NoteCursor&, const NoteCursor&) = default;
};

// One page of a conversation, oldest first, and where the next older page
// starts (none when the page is empty).
struct NotePage
{
    QList<LocalNote> notes;
    QList<qint64> rows; // each note's place in the store, in the same order
    std::optional<NoteCursor> older;
    // Fewer notes than asked for: nothing older is stored.
    bool complete = false;
};

} // namespace kirun
