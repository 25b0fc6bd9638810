#include "KirunKit/shell/BaseURL.h"

#include "KirunKit/core/BuildConfig.h"

namespace kirun {

QUrl builtInBaseURL()
{
    return QUrl(QString::fromUtf8(build::defaultBaseURL), QUrl::StrictMode);
}

QUrl serviceBaseURL(const QString& configured)
{
    if (configured.isEmpty())
        return builtInBaseURL();
    const QUrl url(configured, QUrl::StrictMode);
    const QString scheme = url.scheme();
    // Every request path is joined to this address, so only an absolute
    // address of the web schemes can serve as a base.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return builtInBaseURL();
    return url;
}

} // namespace kirun
