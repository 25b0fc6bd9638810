#pragma once

#include <QUrl>

#include <functional>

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
    // The same, for a page whose answer the app then waits for: `failed` runs
    // later when the browser turns out not to have taken the address (the
    // desktop's opener starts, and only then finds no browser). A browser
    // that cannot tell opens as open() does.
    virtual bool openAndWatch(const QUrl& address, std::function<void()> failed)
    {
        Q_UNUSED(failed)
        return open(address);
    }
};

} // namespace kirun
