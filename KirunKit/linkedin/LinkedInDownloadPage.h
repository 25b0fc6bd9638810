#pragma once

#include <QUrl>

namespace kirun {

// LinkedIn's page where a member asks for a copy of their data: the
// information key "LinkedInDownloadPage" when it is an https address with a
// host, else the built-in page. Made once, on first use.
const QUrl& linkedInDownloadPage();

} // namespace kirun
