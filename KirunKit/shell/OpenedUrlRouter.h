#pragma once

#include <QUrl>

#include <functional>
#include <vector>

namespace kirun {

// Where the URLs handed to the app go (the command line, a second launch):
// each handler in the order it was added, until one takes the URL. The root
// model's link handler comes first, sign-in redirects after it.
class OpenedUrlRouter
{
public:
    using Handler = std::function<bool(const QUrl&)>;

    void addHandler(Handler handler);

    // True when a handler took the URL.
    bool route(const QUrl& url) const;

private:
    std::vector<Handler> m_handlers;
};

} // namespace kirun
