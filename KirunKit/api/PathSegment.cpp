#include "KirunKit/api/PathSegment.h"

#include <QUrl>

namespace kirun {

InvalidPathSegment::InvalidPathSegment(const QString& id)
    : std::invalid_argument("not a usable path segment: " + id.toStdString())
{ }

QString pathSegment(const QString& id)
{
    if (id == u"." || id == u"..")
        throw InvalidPathSegment(id);
    // Encodes every byte of the UTF-8 form except ALPHA, DIGIT, "-", ".", "_", "~".
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace kirun
