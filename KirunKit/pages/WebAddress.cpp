/*
 * Rejects relative text such as "about", which strict parsing alone accepts.
 */
#include "KirunKit/pages/WebAddress.h"

#include <QUrl>

namespace kirun::pages {

bool parsesAsUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

} // namespace kirun::pages
