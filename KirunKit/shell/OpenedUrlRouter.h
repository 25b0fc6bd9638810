#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kirun {

// Where the links handed to the app go (the command line, a second launch):
// each handler in the order it was added, until one takes the link. The root
// model's link handler comes first, sign-in redirects after it. Links travel
// as the text they arrived as: the recognisers read that text, and a parsed
// URL would already have normalised parts of it.
class OpenedUrlRouter
{
public:
    using Handler = std::function<bool(const QString& link)>;

    void addHandler(Handler handler);

    // True when a handler took the link.
    bool route(const QString& link) const;

private:
    std::vector<Handler> m_handlers;
};

namespace DesktopLinks {

// The arguments that are links: absolute URLs with a scheme, no options, no
// local files, nothing with control characters; unchanged.
QStringList fromArguments(const QStringList& arguments);

} // namespace DesktopLinks

} // namespace kirun
