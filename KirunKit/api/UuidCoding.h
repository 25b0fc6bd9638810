#pragma once

#include "KirunKit/client/ApiCoding.h"

#include <QUuid>

namespace kirun {

// A UUID on the wire: exactly the 36-character text with dashes (either
// case); braces, other lengths and other characters fail. Written lower-case.
template<> struct ApiCoder<QUuid>
{
    static void decode(const QJsonValue& json, QUuid& out);
    static QJsonValue encode(const QUuid& value) { return value.toString(QUuid::WithoutBraces); }
};

} // namespace kirun
