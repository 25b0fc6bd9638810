#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

namespace kirun::app {

namespace {

// The resident set now, in KiB (VmRSS of /proc/self/status).
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

} // namespace

void watchFirstFrame(QQuickWindow* window)
{
    if (!window || !qEnvironmentVariableIsSet("KIRUN_EXIT_ON_FIRST_FRAME"))
        return;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            QTextStream(stdout) << "first-frame " << usage.ru_maxrss << Qt::endl;
            // With KIRUN_IDLE_RSS_AFTER_MS the program idles that long after
            // its first frame and reports its resident set before quitting.
            const int idleMs = qEnvironmentVariableIntValue("KIRUN_IDLE_RSS_AFTER_MS");
            if (idleMs <= 0) {
                QCoreApplication::exit(0);
                return;
            }
            QTimer::singleShot(idleMs, [] {
                QTextStream(stdout) << "idle-rss " << residentKiB() << Qt::endl;
                QCoreApplication::exit(0);
            });
        },
        Qt::SingleShotConnection);
}

} // namespace kirun::app
