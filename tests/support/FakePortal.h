#pragma once

#include "platform/FileFilter.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

class QDBusMessage;

namespace kirun::test {

// The file chooser of the stand-in portal. Every OpenFile/SaveFile is
// answered on its Request object with the scripted answer; what it was
// asked is recorded.
class FakeFileChooser : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    struct Asked
    {
        QString method; // "OpenFile" or "SaveFile"
        QString parentWindow;
        QString title;
        QVariantMap options;
        QList<platform::FileFilter> filters;
        std::optional<platform::FileFilter> currentFilter;
        QString currentName;
    };

    explicit FakeFileChooser(QObject* host);

    // The next answers: a chosen local path, or nothing for a cancel.
    std::optional<QString> answer;
    // How long the person "takes" before the answer.
    std::chrono::milliseconds delay { 0 };
    QList<Asked> asked;

public Q_SLOTS:
    QDBusObjectPath OpenFile(
        const QString& parentWindow, const QString& title, const QVariantMap& options, const QDBusMessage& message);
    QDBusObjectPath SaveFile(
        const QString& parentWindow, const QString& title, const QVariantMap& options, const QDBusMessage& message);

private:
    QDBusObjectPath ask(const QString& method, const QString& parentWindow, const QString& title,
        const QVariantMap& options, const QDBusMessage& message);
};

// The e-mail composer of the stand-in portal: records the bodies it is
// handed.
class FakeEmail : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")

public:
    explicit FakeEmail(QObject* host);

    QStringList bodies;

public Q_SLOTS:
    QDBusObjectPath ComposeEmail(const QString& parentWindow, const QVariantMap& options, const QDBusMessage& message);
};

// A stand-in xdg desktop portal on the test's private session bus, under a
// bus name of this process's own (tests run side by side on one bus). While
// it lives the app's portal calls go to it.
class FakePortal
{
public:
    FakePortal();
    // As the desktop's own portal, under its well-known name: for a bus this
    // process has to itself, where the app finds it unaided.
    struct AsTheDesktops
    { };
    explicit FakePortal(AsTheDesktops);
    ~FakePortal();
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    // Whether it is on the bus (false without a session bus).
    bool started() const { return m_started; }
    QString service() const { return m_service; }

    FakeFileChooser& fileChooser() { return *m_fileChooser; }
    FakeEmail& email() { return *m_email; }

private:
    QDBusConnection m_connection;
    QString m_service;
    std::optional<QString> m_previous;
    std::unique_ptr<QObject> m_host;
    FakeFileChooser* m_fileChooser;
    FakeEmail* m_email;
    bool m_started = false;
};

} // namespace kirun::test
