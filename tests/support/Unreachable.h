#pragma once

#include <QUrl>

namespace kirun::test {

// The address with its port changed to one that nobody listens on, so a
// connection to it is refused at once.
QUrl withClosedPort(QUrl address);

} // namespace kirun::test
