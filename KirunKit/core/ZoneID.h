#pragma once

#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// Zone ids reach the app from other people (a partner's or a guest's "tz"),
// and Qt 6.4 opens the zone folder + the id as a file without looking at it:
// "../../dev/stdin" or a path to a FIFO blocks the reading thread for good,
// and any readable file is parsed as zone data. So every zone built from a
// text goes through here.

// Whether the text has the form of an IANA id: ASCII letters, digits and
// "_+-" in segments split by "/", no empty segment, none of "." or "..", no
// leading "/" or ":", and not longer than any real id could be.
bool isZoneIDShaped(QStringView id);

// Whether the system's zone data knows the id as a zone or a link to one
// ("Etc/GMT+3", "US/Eastern", "Asia/Calcutta" included); an id that is not
// shaped as one is never looked up.
bool isKnownZoneID(QStringView id);

// The zone of a known id; none for any other text, the empty one included
// (which Qt would read as the system's own zone).
std::optional<QTimeZone> zoneNamed(QStringView id);

} // namespace kirun
