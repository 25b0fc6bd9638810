#include "app/SceneGraphChoice.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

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
    const QStringList renderNodes
        = QDir(QStringLiteral("/dev/dri")).entryList({ QStringLiteral("renderD*") }, QDir::System | QDir::Files);
    if (renderNodes.isEmpty())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace kirun::app
