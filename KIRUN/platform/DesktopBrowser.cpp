#include "DesktopBrowser.h"

#include <QDesktopServices>

namespace kirun::platform {

namespace {

class DesktopBrowser final : public WebBrowser
{
public:
    bool open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

} // namespace

WebBrowser& desktopBrowser()
{
    static DesktopBrowser browser;
    return browser;
}

} // namespace kirun::platform
