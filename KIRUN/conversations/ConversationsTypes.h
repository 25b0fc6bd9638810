#pragma once

// The conversations section as QML sees it: the section's state, its rows,
// the requests screen, the face of a person, the folder modes, and the texts
// of the person pieces worded in code.
#include "KirunKit/conversations/ChatListRules.h"
#include "KirunKit/conversations/ChatRows.h"
#include "KirunKit/conversations/ConversationsSection.h"
#include "KirunKit/conversations/PersonFace.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/conversations/RequestsScreen.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/scheduling/CallsModel.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace kirun::app {

// `ConversationsSection { people: …; requests: …; calls: … }`
struct ConversationsSectionForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ConversationsSection)
    QML_NAMED_ELEMENT(ConversationsSection)
};

struct ChatRowsForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ChatRows)
    QML_NAMED_ELEMENT(ChatRows)
    QML_UNCREATABLE("The rows belong to a ConversationsSection")
};

// `RequestsScreen { model: … }`
struct RequestsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::RequestsScreen)
    QML_NAMED_ELEMENT(RequestsScreen)
};

struct PersonFaceForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::PersonFace)
    QML_VALUE_TYPE(personFace)
};

struct TranslatePairForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::TranslatePair)
    QML_VALUE_TYPE(translatePair)
};

namespace ChatListModeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kirun::ChatListModes)
QML_NAMED_ELEMENT(ChatListMode)
} // namespace ChatListModeForeign

// Texts of the person pieces that code words in the interface language.
class ConversationText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {mine, theirs} language names for the translate card; empty when the
    // two speak alike or a name is missing.
    Q_INVOKABLE QVariantMap translatePair(const QString& mine, const QString& theirs, const QString& localeID) const
    {
        const auto optional = [](const QString& code) { return code.isEmpty() ? std::nullopt : std::optional(code); };
        const std::optional<TranslatePair> pair = TranslatePair::make(optional(mine), optional(theirs), localeID);
        if (!pair)
            return {};
        return { { QStringLiteral("mine"), pair->mine }, { QStringLiteral("theirs"), pair->theirs } };
    }
    Q_INVOKABLE QString minutesText(int minutes, const QString& localeID) const
    {
        return PersonLabels::minutesText(minutes, localeID);
    }
};

} // namespace kirun::app
