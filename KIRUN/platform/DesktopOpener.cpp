#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <unistd.h>

namespace kirun::platform {

namespace {

constexpr const char* schemes[] = { "http", "https", "mailto" };

} // namespace

bool openWithDesktop(const QUrl& address)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty() || !address.isValid())
        return false;
    return QProcess::startDetached(program, { QString::fromUtf8(address.toEncoded()) });
}

bool openWithDesktop(const QUrl& address, std::function<void(bool handedOver)> ended)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty() || !address.isValid())
        return false;
    // Owned by nobody and deleted once it ends: a browser the opener runs in
    // the foreground must not be ended with the app, as a destroyed
    // QProcess ends its program.
    auto* opener = new QProcess;
    opener->setProgram(program);
    opener->setArguments({ QString::fromUtf8(address.toEncoded()) });
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // A session of its own, as a detached start gives: a signal the
    // terminal sends the app does not reach the browser.
    opener->setChildProcessModifier([] { ::setsid(); });
    auto report = std::make_shared<std::function<void(bool)>>(std::move(ended));
    QObject::connect(opener, &QProcess::finished, opener, [opener, report](int code, QProcess::ExitStatus status) {
        if (*report)
            (*report)(status == QProcess::NormalExit && code == 0);
        opener->deleteLater();
    });
    // Queued: the caller hears of a start that failed after this returned.
    QObject::connect(
        opener, &QProcess::errorOccurred, opener,
        [opener, report](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            if (*report)
                (*report)(false);
            opener->deleteLater();
        },
        Qt::QueuedConnection);
    opener->start();
    return true;
}

DesktopOpener::DesktopOpener(QObject* parent)
    : QObject(parent)
{
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

DesktopOpener::~DesktopOpener()
{
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

} // namespace kirun::platform

#include "moc_DesktopOpener.cpp"
