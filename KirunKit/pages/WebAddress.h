#pragma once

#include <QString>

namespace kirun::pages {

// Whether a text "parses as a URL" wherever the page views need one (the
// link actions, the language links, a work's picture and link, the logo):
// a strictly valid URL with a scheme and a host. One rule for all of them.
bool parsesAsUrl(const QString& text);

} // namespace kirun::pages
