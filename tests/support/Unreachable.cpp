#include "Unreachable.h"

#include <QHostAddress>
#include <QTcpServer>

namespace kirun::test {

QUrl withClosedPort(QUrl address)
{
    // Borrow a free port from the system, then give it back unused.
    QTcpServer closed;
    if (!closed.listen(QHostAddress::LocalHost))
        qFatal("no free loopback port");
    address.setPort(closed.serverPort());
    return address;
}

} // namespace kirun::test
