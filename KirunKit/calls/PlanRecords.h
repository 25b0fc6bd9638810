#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Rooms.h"

#include <QDateTime>

#include <optional>

namespace kirun {

// A call just planned, or the link of a listed call, while the calls section
// shows its confirmation. Its identity is the link's room.
struct MacPlanned
{
    RoomLink link;
    std::optional<Person> person {};

    QString id() const { return link.room; }
};

// The slot of a plan in progress, drawn on the four-day grid. Two drafts are
// the same exactly when start and length are, which is how the grid tells a
// change worth animating.
struct MacDraft
{
    QDateTime start;
    int minutes = 0;

    QDateTime end() const { return start.addSecs(qint64(minutes) * 60); }
    friend bool operator==(const MacDraft&, const MacDraft&) = default;
};

} // namespace kirun
