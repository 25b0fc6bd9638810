#pragma once

#include "KirunKit/app/DeepLink.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kirun {

// Where the links handed to the app go (the command line, a second launch).
// Each is read once: a link of the service goes to the link handler (the
// root model's), any other text to each further handler in the order it was
// added until one takes it (sign-in redirects). Links travel as the text
// they arrived as until then: a parsed URL would already have normalised
// parts of it.
class OpenedUrlRouter
{
public:
    using LinkHandler = std::function<void(const DeepLink::Link& link)>;
    using Handler = std::function<bool(const QString& text)>;

    void setLinkHandler(LinkHandler handler);
    void addHandler(Handler handler);

    // True when a handler took the link.
    bool route(const QString& text) const;

private:
    LinkHandler m_linkHandler;
    std::vector<Handler> m_handlers;
};

namespace DesktopLinks {

// The arguments that are links: absolute URLs with a scheme, no options, no
// local files, nothing with control characters; unchanged.
QStringList fromArguments(const QStringList& arguments);

} // namespace DesktopLinks

} // namespace kirun
