#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Node's built-in crypto as the other side of the sealed formats
// (tests/notes/peer.mjs). One process per batch of commands.
class NodePeer
{
public:
    QJsonArray run(const QJsonArray& commands) const;
    QJsonObject one(const QJsonObject& command) const { return run({ command })[0].toObject(); }
};

QString b64(const QByteArray& bytes);
QByteArray unb64(const QJsonValue& text);
