#pragma once

// A signed-in session over the stand-in service for the scheduling models.
#include "tests/client/SessionFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace kirun::test {

inline QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// One planned call as the service writes it.
inline QByteArray callJson(const char* room, const char* startsAt, const char* extra = "")
{
    return QByteArray(R"({"room":")") + room + R"(","url":"https://kirun.example/r/)" + room + R"(","starts_at":")"
        + startsAt + R"(","opens_at":")" + startsAt + R"(","role":"host")" + extra + "}";
}

class SignedInTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
    }

    // The bodies of the recorded requests as Node's JSON.parse reads them.
    static QJsonArray readByNode(const QList<QByteArray>& bodies)
    {
        QStringList arguments { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/scheduling/read-bodies.mjs") };
        for (const QByteArray& body : bodies)
            arguments << QString::fromUtf8(body);
        QProcess node;
        node.start(QStringLiteral("node"), arguments);
        if (!node.waitForFinished(30000))
            return {};
        return QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    }
};

} // namespace kirun::test
