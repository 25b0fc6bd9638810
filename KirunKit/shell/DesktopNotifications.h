#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kirun {

// Desktop notifications through the freedesktop notification service on the
// session bus. Each notice has a key (what it is about); a newer notice with
// the same key replaces the older one on screen instead of piling up. A click
// on a notice (its "default" action) is reported with its key. Without a
// notification service nothing is shown and nothing fails.
//
// The bus is reached with the first notice, not when the app starts: the
// connection and the look-up of the service's owner would otherwise wait on
// the bus before the window's first frame, and the clicks listened for can
// only be on notices shown.
class DesktopNotifications : public QObject
{
    Q_OBJECT
public:
    using BusSource = std::function<QDBusConnection()>;

    explicit DesktopNotifications(BusSource bus = &QDBusConnection::sessionBus, QObject* parent = nullptr);

    void show(const QString& key, const QString& summary, const QString& body);

Q_SIGNALS:
    void activated(const QString& key);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    // The bus, connected and listened to for clicks and closings the first time.
    QDBusConnection& bus();

    BusSource m_busSource;
    std::optional<QDBusConnection> m_bus;
    QHash<uint, QString> m_keyOfId; // notices on screen
    QHash<QString, uint> m_idOfKey;
};

} // namespace kirun
