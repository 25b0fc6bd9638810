/*
 * Hands a batch to a Node script as one JSON array on standard input and reads an array of answers
 * from its standard output. Callers pair the two by index, so the lengths must agree; byte values
 * travel as base64 text.
 */
#include "NodePeer.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

QJsonArray NodePeer::run(const QJsonArray& commands) const
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        ADD_FAILURE() << "node is needed as the independent peer";
        return {};
    }
    QProcess process;
    process.start(node, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/notes/peer.mjs") });
    process.write(QJsonDocument(commands).toJson(QJsonDocument::Compact));
    // Marks the end of the batch for the script.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QJsonArray answers = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    EXPECT_EQ(answers.size(), commands.size());
    return answers;
}

QString b64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray unb64(const QJsonValue& text)
{
    return QByteArray::fromBase64(text.toString().toLatin1());
}
