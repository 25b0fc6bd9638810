#pragma once

#include <QDBusConnection>
#include <QString>

namespace kirun {

// The unread count on the app's launcher icon, through the LauncherEntry
// signal that docks and task managers listen to on the session bus (best
// effort: desktops without such a dock ignore it). A count is sent only when
// it differs from the one shown; 0 hides the badge.
class LauncherBadge
{
public:
    explicit LauncherBadge(
        QString desktopId = QStringLiteral("kirun.desktop"), QDBusConnection bus = QDBusConnection::sessionBus());

    void setCount(int count);
    int count() const;

    static const QString objectPath;
    static const QString interface;

private:
    QString m_appUri;
    QDBusConnection m_bus;
    int m_count = 0; // the launcher shows no badge until told otherwise
};

// The window title with the unread count as a suffix: "KIRUN (3)"; the plain
// title for 0.
QString titleWithCount(const QString& title, int count);

} // namespace kirun
