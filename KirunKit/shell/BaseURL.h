#pragma once

#include <QString>
#include <QUrl>

namespace kirun {

// The service's base address from the configured text (the trimmed value of
// the "KIRUNBaseURL" information key): used when it is an absolute http(s)
// address with a host, else the built-in origin. An empty text, a relative
// address or one with stray characters (a line break) falls back.
QUrl serviceBaseURL(const QString& configured);

// The built-in origin of the service (a build setting).
QUrl builtInBaseURL();

} // namespace kirun
