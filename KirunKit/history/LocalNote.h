#pragma once

#include "KirunKit/client/ApiCoding.h"

#include <QDateTime>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>
#include <tuple>

namespace kirun {

// One note of a conversation as the screens show it and the store files it.
//
// Its JSON form (apiEncoder / apiDecoder) is keyed by the field names
// themselves ("roomUrl", not "room_url"); the optional four are left out when
// absent, the other seven are required.
struct LocalNote
{
    QString id;
    bool mine = false;
    QString kind = QStringLiteral("text");
    QString text;
    std::optional<QString> other;
    std::optional<QString> roomUrl;
    QDateTime at;
    bool read = false;
    std::optional<QString> voice;
    std::optional<qint64> secs;
    bool edited = false;

    static auto apiKeys() { return std::tuple { wireKey(&LocalNote::roomUrl, "roomUrl") }; }

    friend bool operator==(const LocalNote&, const LocalNote&) = default;
};
BOOST_DESCRIBE_STRUCT(LocalNote, (), (id, mine, kind, text, other, roomUrl, at, read, voice, secs, edited))

} // namespace kirun
