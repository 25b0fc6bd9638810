#include "DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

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
