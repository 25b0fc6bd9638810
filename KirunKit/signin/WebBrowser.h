#pragma once

#include <QUrl>

namespace kirun {

// The person's web browser, where every sign-in takes place: the app opens
// the provider's page and the answer comes back on its own link (or its
// loopback address). The app opens the desktop's browser; tests drive a fake.
class WebBrowser
{
public:
    virtual ~WebBrowser() = default;
    // Opens the address; false when no browser could be started.
    virtual bool open(const QUrl& address) = 0;
};

} // namespace kirun
