#include "app/SceneGraphChoice.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>

namespace kirun::app {

// Without a GPU render node, Mesa rasterises OpenGL on the processor
// (llvmpipe): Qt Quick's OpenGL renderer then redraws the whole window in
// every frame, and the welcome screen's looping picture took two cores. Qt
// Quick's own software renderer repaints only what changed, and starts
// without compiling shaders; it is also what the tests' offscreen windows
// draw with. A renderer chosen in the environment is left as chosen.
void chooseSceneGraph()
{
    for (const char* chosen : { "QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "QT_QUICK_FORCE_RHI_BACKEND" }) {
        if (qEnvironmentVariableIsSet(chosen))
            return;
    }
    // The names are compared here: a name filter would compile a regular
    // expression (and load its JIT) on the way to the first frame.
    const QStringList devices = QDir(QStringLiteral("/dev/dri")).entryList(QDir::System | QDir::Files);
    const bool renderNode = std::any_of(
        devices.begin(), devices.end(), [](const QString& name) { return name.startsWith(QLatin1String("renderD")); });
    if (!renderNode)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace kirun::app
