#include "DesktopBrowser.h"

#include "DesktopOpener.h"

namespace kirun::platform {

namespace {

class DesktopBrowser final : public WebBrowser
{
public:
    bool open(const QUrl& address) override { return openWithDesktop(address); }
    // The opener starts whether or not a browser is there; its exit status
    // tells (xdg-open exits 3 when nothing opens web addresses).
    bool openAndWatch(const QUrl& address, std::function<void()> failed) override
    {
        return openWithDesktop(address, [failed = std::move(failed)](bool handedOver) {
            if (!handedOver && failed)
                failed();
        });
    }
};

} // namespace

WebBrowser& desktopBrowser()
{
    static DesktopBrowser browser;
    return browser;
}

} // namespace kirun::platform
