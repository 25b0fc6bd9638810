/*
 * Reads call events out of the data packets of a room. A packet goes through receive, which checks
 * topic and sender before parse looks at the payload. Every refusal is an empty result, so callers
 * cannot tell a foreign packet from a malformed one.
 */
#include "KirunKit/call/CallMessage.h"

#include "KirunKit/call/AudioRouting.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace kirun::CallMessage {

std::optional<CallEvent> parse(const QByteArray& payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    // An empty payload is a parse error, and a valid JSON array is no object; both give nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject message = document.object();
    const QJsonValue type = message.value("type"_L1);
    if (!type.isString())
        return std::nullopt;
    const QString name = type.toString();
    if (name == "transcript"_L1) {
        // A member that is not a string reads as empty; the piece still counts.
        const auto text = [&](QLatin1StringView key) { return message.value(key).toString(); };
        return call::Transcript {
            .speaker = text("speaker"_L1),
            .speakerName = text("speaker_name"_L1),
            .listener = text("listener"_L1),
            .kind = text("kind"_L1),
            .delta = text("delta"_L1),
        };
    }
    if (name == "call_ended"_L1)
        return call::CallEnded {};
    // Unknown type names are ignored, so a new kind of message does not disturb this reader.
    return std::nullopt;
}

bool fromTrustedSender(const QString& senderIdentity)
{
    // The comparison is exact: another identity with the service prefix is refused too.
    return senderIdentity.isEmpty() || senderIdentity == AudioRouting::translatorIdentity;
}

std::optional<CallEvent> receive(QStringView packetTopic, const QString& senderIdentity, const QByteArray& payload)
{
    if (packetTopic != topic || !fromTrustedSender(senderIdentity))
        return std::nullopt;
    return parse(payload);
}

} // namespace kirun::CallMessage
