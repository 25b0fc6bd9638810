#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Rooms.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace kirun {

// People and call links as the planning screens hand them around in QML:
// plain maps with the record's own member names, plus the person's
// "chatKey" to read. Reading one back never fails: missing members stay
// absent, anything else than a map is no value.
QVariantMap personToVariant(const Person& person);
std::optional<Person> personFromVariant(const QVariant& value);
QVariant personVariant(const std::optional<Person>& person);

QVariantMap linkToVariant(const RoomLink& link);
std::optional<RoomLink> linkFromVariant(const QVariant& value);

} // namespace kirun
