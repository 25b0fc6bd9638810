#include "KirunKit/api/PathSegment.h"

#include "KirunKit/client/APIError.h"

#include <QUrl>

namespace kirun {

QString pathSegment(const QString& id)
{
    if (id == u"." || id == u"..")
        throw APIError::invalid(QStringLiteral("Not a valid identifier."));
    // Encodes every byte of the UTF-8 form except ALPHA, DIGIT, "-", ".", "_", "~".
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace kirun
