#include "KirunKit/shell/OpenedUrlRouter.h"

#include <QUrl>

#include <algorithm>

namespace kirun {

void OpenedUrlRouter::setLinkHandler(LinkHandler handler)
{
    m_linkHandler = std::move(handler);
}

void OpenedUrlRouter::addHandler(Handler handler)
{
    if (handler)
        m_handlers.push_back(std::move(handler));
}

bool OpenedUrlRouter::route(const QString& text) const
{
    if (m_linkHandler) {
        if (const auto link = DeepLink::parse(text)) {
            m_linkHandler(*link);
            return true;
        }
    }
    for (const Handler& handler : m_handlers) {
        if (handler(text))
            return true;
    }
    return false;
}

QStringList DesktopLinks::fromArguments(const QStringList& arguments)
{
    QStringList links;
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        const bool control = std::any_of(
            argument.begin(), argument.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        const QUrl url(argument, QUrl::StrictMode);
        if (!control && url.isValid() && !url.scheme().isEmpty() && !url.isLocalFile())
            links.append(argument);
    }
    return links;
}

} // namespace kirun
