/*
 * Gives the page views clipboard writing and a guarded way to open links.
 */
#include "PageTools.h"

#include "KirunKit/pages/WebAddress.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace kirun::app {

void PageTools::copy(const QString& text) const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

bool PageTools::open(const QString& url) const
{
    const QUrl address(url, QUrl::StrictMode);
    if (!pages::parsesAsUrl(url) || (address.scheme() != u"https" && address.scheme() != u"http"))
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace kirun::app

#include "moc_PageTools.cpp"
