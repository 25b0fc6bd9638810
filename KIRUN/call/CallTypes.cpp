/*
 * Hands the call-screen functions of the kit to QML, turning QVariants into typed values on the
 * way in and result structs into keyed maps on the way out; no call leaves any state behind.
 */
#include "CallTypes.h"

#include "KirunKit/callscreen/CallScreenText.h"
#include "KirunKit/callscreen/StageLook.h"

namespace kirun::app {

namespace {

std::optional<QString> optionalName(const QVariant& name)
{
    // QML's undefined arrives as an invalid variant and its null as a valid one that is null, so
    // both tests are needed. An empty string passes and counts as a partner who joined.
    if (!name.isValid() || name.isNull())
        return std::nullopt;
    return name.toString();
}

} // namespace

QString CallText::turnName(int turn) const
{
    return rawValue(CallTurnState(turn));
}

QVariantMap CallText::stageLook(const QString& turn, bool direct, const QVariant& name) const
{
    // A turn name that callTurnState does not know is drawn as `wait`.
    const callscreen::StageLook look
        = callscreen::stageLook(callTurnState(turn).value_or(CallTurnState::wait), direct, optionalName(name));
    return { { QStringLiteral("ring"), look.ring }, { QStringLiteral("waves"), look.hasWaves() },
        { QStringLiteral("wavePeriod"), look.wavePeriod }, { QStringLiteral("discOpacity"), look.discOpacity },
        { QStringLiteral("status"), look.status }, { QStringLiteral("statusColor"), look.statusColor },
        { QStringLiteral("captionColor"), look.captionColor } };
}

QString CallText::initials(const QVariant& name) const
{
    return callscreen::initials(optionalName(name));
}

QVariantMap CallText::linkGone(const QString& status) const
{
    const callscreen::LinkGoneTexts texts = callscreen::linkGoneTexts(status);
    return { { QStringLiteral("title"), texts.title }, { QStringLiteral("detail"), texts.detail } };
}

} // namespace kirun::app

#include "moc_CallTypes.cpp"
