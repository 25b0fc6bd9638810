/*
 * Decides whose audio this user hears, from identities, track name and languages.
 */
#include "KirunKit/call/AudioRouting.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kirun::AudioRouting {

bool isServiceIdentity(const QString& identity)
{
    return identity.startsWith(serviceIdentityPrefix);
}

bool shouldSubscribe(const QString& trackName, const QString& identity, const QString& myIdentity,
    const std::optional<QString>& myLang, const std::optional<QString>& theirLang)
{
    // The translator also carries the service prefix, so it is tested before the general refusal.
    // For listener "anna", "tr|x|anna" is heard and "tr|anna" is not.
    if (identity == translatorIdentity) {
        const QStringList fields = trackName.split(u'|', Qt::KeepEmptyParts);
        return fields.size() == 3 && fields.at(0) == "tr"_L1 && fields.at(2) == myIdentity;
    }
    if (isServiceIdentity(identity))
        return false;
    return myLang && theirLang && *myLang == *theirLang;
}

} // namespace kirun::AudioRouting
