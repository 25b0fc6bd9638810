#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kirun {

// One running app per user. A later launch (for example the desktop opening a
// kirun:// link) hands its URLs to the running instance over a local socket in
// the user's private runtime folder and ends; the running one routes them and
// raises its window.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        Primary, // this process serves later launches
        Forwarded, // a running instance took the URLs: this process should end
        Alone, // no way to reach or become the single instance (no runtime folder)
        Unanswered, // a running instance accepted the connection but never confirmed
    };
    Q_ENUM(Role)

    // `socketPath` empty: the default place, $XDG_RUNTIME_DIR/kirun-instance.
    explicit SingleInstance(QString socketPath = {}, QObject* parent = nullptr);

    static QString defaultSocketPath();

    // Hands the URLs to a running instance, or becomes the one that others
    // reach. Blocking, with short time limits: meant for start-up, before the
    // event loop runs.
    Role claim(const QStringList& links);

    bool isServing() const;
    QString socketPath() const;

Q_SIGNALS:
    // A later launch arrived, with the links it was given (possibly none),
    // as the text they arrived as.
    void activated(const QStringList& links);

private:
    enum class Delivery { NoServer, Delivered, Unanswered };
    Delivery deliver(const QStringList& links) const;
    void acceptConnections();

    QString m_path;
    QLocalServer m_server;
};

} // namespace kirun
