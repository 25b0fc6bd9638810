#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>

namespace kirun::test {

// The loopback room server (tests/roomserver) in a process of its own, and
// the service's and the tests' calls to it. It needs Node and the packages
// scripts/setup installs.
class RoomServer
{
public:
    RoomServer() = default;
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Starts it on the port (0: a free one) and waits for its address; the
    // stand-in's join answers point at it from then on. Empty on success,
    // else why not.
    QString start(quint16 port = 0);
    // Ends it at once, as a crash would.
    void kill();
    bool running() const;
    quint16 port() const { return m_port; }
    QUrl url() const;

    // What the server sees in a room: its participants, their tracks and
    // the frames each track carried, their subscriptions.
    QJsonObject room(const QString& name) const;
    // The participant of that identity in the room's state; empty when absent.
    QJsonObject participant(const QString& room, const QString& identity) const;
    // The service ends the room: everyone is told "call_ended" and sent away.
    bool end(const QString& room) const;
    // A data packet as a stand-in participant (or the server, `from` empty) sends it.
    bool sendData(const QString& room, const QString& from, const QString& topic, const QByteArray& payload) const;
    // The participant's next `times` subscriptions are refused.
    bool refuseSubscriptions(const QString& room, const QString& identity, int times) const;

private:
    QByteArray call(const QByteArray& method, const QString& path, const QJsonObject& body, int* status) const;

    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

} // namespace kirun::test
