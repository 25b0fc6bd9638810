// kirun-standin: the stand-in service for local runs of the app.
//   kirun-standin [--port N] [--port-file FILE] [--seed FILE]...
// Serves seed.json and every seeds/*.json beside it (or only the files given
// with --seed), then each feature's own behaviour from features/. Prints its
// base address on the first line of standard output.

#include "Features.h"
#include "KirunKit/core/FinishBeforeQuit.h"
#include "Seed.h"
#include "StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <chrono>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kirun-standin"));
    // SIGTERM, how the tests and scripts/run stop it, ends it as a quit: what
    // its features made in the temporary folder goes with it.
    kirun::FinishBeforeQuit::instance().guardQuit(std::chrono::milliseconds(0));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in service for KIRUN"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(
        QStringLiteral("port-file"), QStringLiteral("Write the chosen port to this file."), QStringLiteral("FILE"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
        QStringLiteral("Seed file with the answers to serve (repeatable; default: the built-in seeds)."),
        QStringLiteral("FILE"));
    parser.addOptions({ portOption, portFileOption, seedOption });
    parser.process(app);

    QTextStream err(stderr);
    kirun::standin::StandIn server;
    QStringList seeds = parser.values(seedOption);
    if (seeds.isEmpty()) {
        const QDir seedDir(QStringLiteral(KIRUN_STANDIN_SEED_DIR));
        seeds << seedDir.filePath(QStringLiteral("seed.json"));
        for (const QString& name : QDir(seedDir.filePath(QStringLiteral("seeds")))
                                       .entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name))
            seeds << seedDir.filePath(QStringLiteral("seeds/") + name);
    }
    for (const QString& seed : std::as_const(seeds)) {
        if (const QString problem = kirun::standin::loadSeed(server, seed); !problem.isEmpty()) {
            err << "kirun-standin: " << problem << Qt::endl;
            return 1;
        }
    }
    kirun::standin::installFeatures(server);
    server.setGreetLive(true);
    if (!server.start(quint16(parser.value(portOption).toUInt()))) {
        err << "kirun-standin: cannot listen on 127.0.0.1:" << parser.value(portOption) << Qt::endl;
        return 1;
    }
    if (parser.isSet(portFileOption)) {
        QFile portFile(parser.value(portFileOption));
        if (!portFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            err << "kirun-standin: cannot write " << portFile.fileName() << Qt::endl;
            return 1;
        }
        portFile.write(QByteArray::number(server.port()));
    }
    QTextStream(stdout) << server.baseUrl().toString() << Qt::endl;
    return QCoreApplication::exec();
}
