#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTextStream>

#include <sys/resource.h>

namespace kirun::app {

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
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

} // namespace kirun::app
