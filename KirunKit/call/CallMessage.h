#pragma once

#include "KirunKit/call/CallEvent.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kirun::CallMessage {

// The topic of the room's data packets that carry call messages.
inline constexpr QStringView topic = u"kirun";

// One call message: a JSON object in UTF-8 whose string member "type" names
// it ("transcript" or "call_ended"). Anything else gives nothing; never
// raises.
std::optional<CallEvent> parse(const QByteArray& payload);

// Call messages end the call and become saved lines, so only the service may
// send them: the room server itself (no sender identity) or its translation
// agent. A partner, who may be anyone holding the link, is not believed.
bool fromTrustedSender(const QString& senderIdentity);

// The whole data path of a received packet: the topic, the sender, then
// parse. Nothing for a packet that is not a call message for us.
std::optional<CallEvent> receive(QStringView packetTopic, const QString& senderIdentity, const QByteArray& payload);

} // namespace kirun::CallMessage
