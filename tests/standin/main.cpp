// kirun-standin: the stand-in service for local runs of the app.
//   kirun-standin [--port N] [--port-file FILE] [--seed FILE]
// Prints its base address on the first line of standard output.

#include "Seed.h"
#include "StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kirun-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in service for KIRUN"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(
        QStringLiteral("port-file"), QStringLiteral("Write the chosen port to this file."), QStringLiteral("FILE"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed file with the answers to serve."),
        QStringLiteral("FILE"), QStringLiteral(KIRUN_STANDIN_SEED));
    parser.addOptions({ portOption, portFileOption, seedOption });
    parser.process(app);

    QTextStream err(stderr);
    kirun::standin::StandIn server;
    if (const QString problem = kirun::standin::loadSeed(server, parser.value(seedOption)); !problem.isEmpty()) {
        err << "kirun-standin: " << problem << Qt::endl;
        return 1;
    }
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
