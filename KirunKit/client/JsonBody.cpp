/*
 * Gathers key-value pairs in a QJsonObject, then serializes that to UTF-8 bytes.
 */
#include "KirunKit/client/JsonBody.h"

#include <QJsonDocument>

namespace kirun {

QByteArray jsonBody(std::initializer_list<std::pair<QString, JsonBodyValue>> entries)
{
    QJsonObject object;
    for (const auto& [key, value] : entries) {
        // A repeated key ends up with its last present value.
        if (value.value())
            object.insert(key, *value.value());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace kirun
