/*
 * Converts finished calls and their transcript lines to store rows and back. The two travel
 * separately: a call's row has no lines, so a call read back relies on the preview stored with it.
 * The full constructor derives that preview from the first line, while fromStored() copies the
 * stored one.
 */
#include "KirunKit/history/SavedCall.h"

#include "KirunKit/history/TextFold.h"

namespace kirun {

namespace {

// Reverses the value_or(QString()) of toStored(): an empty column reads as absent, so an optional
// holding an empty string comes back as none.
std::optional<QString> presentUnlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

SavedLine SavedLine::fromStored(const StoredLine& stored)
{
    return SavedLine { stored.lineID, stored.isMe, stored.name, stored.text, stored.at };
}

// `rowId` stays 0 and `call` stays unset, so the caller has to link the line to its call.
StoredLine SavedLine::toStored() const
{
    StoredLine stored;
    stored.lineID = id;
    stored.isMe = isMe;
    stored.name = name;
    stored.text = text;
    stored.at = at;
    return stored;
}

// The preview reads `this->lines` because the parameter has been moved from by then. This needs
// `lines` declared before `preview`, as members are initialised in declaration order.
SavedCall::SavedCall(QUuid id, QString roomID, std::optional<QString> partnerID, QString partnerName,
    std::optional<QString> partnerLang, QDateTime startedAt, qint64 seconds, QList<SavedLine> lines)
    : id(id)
    , roomID(std::move(roomID))
    , partnerID(std::move(partnerID))
    , partnerName(std::move(partnerName))
    , partnerLang(std::move(partnerLang))
    , startedAt(std::move(startedAt))
    , seconds(seconds)
    , lines(std::move(lines))
    , preview(previewOf(this->lines))
{ }

QString SavedCall::previewOf(const QList<SavedLine>& lines)
{
    return lines.isEmpty() ? QString() : leadingGraphemes(lines.constFirst().text, previewLength);
}

SavedCall SavedCall::fromStored(const StoredCall& stored)
{
    SavedCall call;
    call.id = stored.callID;
    call.roomID = stored.roomID;
    call.partnerID = presentUnlessEmpty(stored.partnerID);
    call.partnerName = stored.partnerName;
    call.partnerLang = presentUnlessEmpty(stored.partnerLang);
    call.startedAt = stored.startedAt;
    call.seconds = stored.seconds;
    call.preview = stored.preview;
    return call;
}

StoredCall SavedCall::toStored() const
{
    StoredCall stored;
    stored.callID = id;
    stored.roomID = roomID;
    stored.partnerID = partnerID.value_or(QString());
    stored.partnerName = partnerName;
    stored.partnerLang = partnerLang.value_or(QString());
    stored.startedAt = startedAt;
    stored.seconds = seconds;
    stored.preview = preview;
    return stored;
}

} // namespace kirun

#include "moc_SavedCall.cpp"
