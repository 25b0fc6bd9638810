/*
 * Chooses between the configured address and the built-in one, and keeps that choice for the rest
 * of the run.
 */
#include "KirunKit/linkedin/LinkedInDownloadPage.h"

#include "KirunKit/core/InfoKeys.h"

using namespace Qt::StringLiterals;

namespace kirun {

const QUrl& linkedInDownloadPage()
{
    static const QUrl page = [] {
        const QUrl configured(infoString(InfoKey::linkedInDownloadPage), QUrl::StrictMode);
        // An http address fails the scheme test and gives the built-in page.
        if (configured.isValid() && configured.scheme() == u"https" && !configured.host().isEmpty())
            return configured;
        return QUrl(u"https://www.linkedin.com/mypreferences/d/download-my-data"_s);
    }();
    return page;
}

} // namespace kirun
