#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace kirun::design {

// Whether the desktop asks for reduced motion. Read from GNOME's
// "enable-animations" through the XDG desktop portal's settings interface
// (answered asynchronously, then followed through its change signal). While
// no portal has answered, and when none exists, motion is allowed.
class MotionPreference : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    // Asks the portal on the given bus (the session bus by default).
    explicit MotionPreference(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    // The same with the portal's bus name given (tests run a stand-in portal
    // under a name of their own).
    MotionPreference(const QDBusConnection& bus, const QString& portalService, QObject* parent = nullptr);

    // The process-wide preference, made on first use on the main thread. It
    // asks the portal only once askShared() was called: the app does so after
    // its window's first frame, so that the portal (started by the bus on
    // the first question) never holds that frame. Until then, motion is allowed.
    static MotionPreference& shared();
    // Lets the process-wide preference ask the portal, now or when it is made.
    static void askShared();

    bool reduceMotion() const { return m_reduceMotion; }
    // True once the portal has answered (whatever it said).
    bool answered() const { return m_answered; }

Q_SIGNALS:
    void reduceMotionChanged();
    void answeredChanged();

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& change);

private:
    struct Unasked
    {
    };
    explicit MotionPreference(Unasked);
    void ask(const QString& portalService);
    void apply(const QVariant& enableAnimations);

    QDBusConnection m_bus;
    bool m_reduceMotion = false;
    bool m_answered = false;
    bool m_asked = false;
};

} // namespace kirun::design
