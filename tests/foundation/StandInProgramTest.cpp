// The kirun-standin program that `scripts/run --standin` starts: it picks a
// free port, reports it, and serves its seed.
#include "Wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(StandInProgram, ServesItsSeedOnThePortItReports)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString portFile = dir.filePath(QStringLiteral("port"));

    QProcess program;
    program.start(QStringLiteral(KIRUN_STANDIN_PROGRAM), { QStringLiteral("--port-file"), portFile });
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(kirun::test::waitUntil([&] { return program.canReadLine(); }));
    // The first line on standard output is the base address, and its line break has to go before
    // it is parsed.
    const QUrl base(QString::fromUtf8(program.readLine().trimmed()));

    // The file is opened without waiting, so the program must have written it before it prints its
    // line.
    QFile port(portFile);
    ASSERT_TRUE(port.open(QIODevice::ReadOnly));
    EXPECT_EQ(base, QUrl(QStringLiteral("http://127.0.0.1:") + QString::fromUtf8(port.readAll())));

    QNetworkAccessManager network;
    // The caller owns the reply. Declared after the network manager, it is deleted first.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(base.resolved(QUrl(QStringLiteral("/health"))))));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(reply->readAll(), QByteArray(R"({"ok":true})"));

    program.terminate();
    EXPECT_TRUE(program.waitForFinished());
}

TEST(StandInProgram, RefusesABrokenSeed)
{
    QTemporaryDir dir;
    QFile seed(dir.filePath(QStringLiteral("seed.json")));
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    // This is valid JSON whose route lacks a path, so the refusal has to come from the check of
    // the routes and not from the parser.
    seed.write(R"({"routes": [{"method": "GET"}]})");
    seed.close();

    QProcess program;
    program.start(QStringLiteral(KIRUN_STANDIN_PROGRAM), { QStringLiteral("--seed"), seed.fileName() });
    // The program must end by itself here. If it accepted the seed it would go on serving, and
    // this wait would time out.
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("needs a method and a path"));
}

} // namespace
