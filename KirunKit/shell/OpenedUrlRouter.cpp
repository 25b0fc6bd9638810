#include "KirunKit/shell/OpenedUrlRouter.h"

namespace kirun {

void OpenedUrlRouter::addHandler(Handler handler)
{
    if (handler)
        m_handlers.push_back(std::move(handler));
}

bool OpenedUrlRouter::route(const QUrl& url) const
{
    for (const Handler& handler : m_handlers) {
        if (handler(url))
            return true;
    }
    return false;
}

} // namespace kirun
