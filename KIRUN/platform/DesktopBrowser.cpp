#include "DesktopBrowser.h"

#include "DesktopOpener.h"

namespace kirun::platform {

namespace {

class DesktopBrowser final : public WebBrowser
{
public:
    bool open(const QUrl& address) override { return openWithDesktop(address); }
};

} // namespace

WebBrowser& desktopBrowser()
{
    static DesktopBrowser browser;
    return browser;
}

} // namespace kirun::platform
