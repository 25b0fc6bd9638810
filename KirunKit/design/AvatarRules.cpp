/*
 * Decides what an avatar shows: the upper-cased first character of a name, or a photo address once
 * its scheme and host pass.
 */
#include "KirunKit/design/AvatarRules.h"

#include "KirunKit/core/LocalAddress.h"
#include "KirunKit/design/Graphemes.h"

namespace kirun::design {

QString avatarInitial(const QString& name)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(name);
    // An empty name has the single boundary 0, so at(1) below needs two entries.
    if (boundaries.size() < 2)
        return QString();
    // QString::toUpper applies Unicode's full mapping, independent of locale.
    return name.left(boundaries.at(1)).toUpper();
}

QUrl avatarPhotoUrl(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    // Plain http passes for this machine's own host alone; https passes for any non-empty host.
    if (scheme == u"https" || (scheme == u"http" && isThisMachine(url.host())))
        return url;
    return {};
}

} // namespace kirun::design
