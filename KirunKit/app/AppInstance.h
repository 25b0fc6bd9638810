#pragma once

#include <QString>
#include <QUrl>

namespace kirun {

class AppModel;

// The service address the app talks to: the configured one ("KIRUNBaseURL",
// already trimmed of spaces and tabs) when it is a usable address, else the
// built-in origin. Usable: https with a host, or plain http to this machine
// only (the local stand-in service), so tokens never cross a network in the
// clear.
QUrl serviceBaseURL(const QString& configured);
// The same for the app's own configuration.
QUrl serviceBaseURL();

// The process's one root model, made on first use (main thread, after the
// application object exists) with a session to serviceBaseURL() that keeps
// its tokens in the keychain. It lives as long as the application object
// and owns the session.
AppModel& appModel();

} // namespace kirun
