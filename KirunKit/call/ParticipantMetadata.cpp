/*
 * Both public functions read through member(), which parses the whole text again on each call.
 * Missing, malformed or non-object metadata gives a null value there, so their type checks turn
 * such failures into absent or false.
 */
#include "KirunKit/call/ParticipantMetadata.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace kirun::ParticipantMetadata {

namespace {

QJsonValue member(const std::optional<QString>& metadata, QLatin1StringView key)
{
    if (!metadata)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(metadata->toUtf8());
    return document.isObject() ? document.object().value(key) : QJsonValue();
}

} // namespace

std::optional<QString> value(const std::optional<QString>& metadata, QLatin1StringView key)
{
    const QJsonValue found = member(metadata, key);
    // A number or boolean under the key counts as absent; it is not converted to text.
    if (!found.isString() || found.toString().isEmpty())
        return std::nullopt;
    return found.toString();
}

bool keep(const std::optional<QString>& metadata)
{
    const QJsonValue found = member(metadata, "keep"_L1);
    return found.isBool() && found.toBool();
}

} // namespace kirun::ParticipantMetadata
