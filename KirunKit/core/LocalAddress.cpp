/*
 * Compares the text and parses literal addresses only; no host name is looked up.
 */
#include "KirunKit/core/LocalAddress.h"

#include <QHostAddress>

namespace kirun {

bool isThisMachine(const QString& host)
{
    if (host == u"localhost")
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace kirun
