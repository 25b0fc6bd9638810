/*
 * Answers from the file system alone, and one existing socket path among the alternatives is
 * enough.
 */
#include "KirunKit/core/SessionBusAddress.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kirun {

bool sessionBusSocketSeen(const QString& address, const QString& runtimeDir)
{
    // The runtime folder counts only without an address; one that names no existing path gives
    // false.
    if (address.isEmpty())
        return !runtimeDir.isEmpty() && QFileInfo::exists(QDir(runtimeDir).filePath(QStringLiteral("bus")));
    // Alternatives are separated by ';', a transport from its keys by ':',
    // key=value pairs by ','; values are percent-escaped.
    for (const QString& alternative : address.split(u';', Qt::SkipEmptyParts)) {
        if (!alternative.startsWith(QLatin1String("unix:")))
            continue;
        for (const QString& pair : alternative.mid(5).split(u',', Qt::SkipEmptyParts)) {
            if (!pair.startsWith(QLatin1String("path=")))
                continue;
            // Decoded only after the splitting, so an escaped comma (%2C) stays part of the path.
            // Both "unix:" and "path=" are five characters, hence mid(5).
            const QString path = QUrl::fromPercentEncoding(pair.mid(5).toUtf8());
            if (!path.isEmpty() && QFileInfo::exists(path))
                return true;
        }
    }
    return false;
}

bool sessionBusSocketSeen()
{
    return sessionBusSocketSeen(
        qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
}

} // namespace kirun
