#pragma once

// The process's one root model in QML, as the singleton `AppModel`.
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"

#include <QQmlEngine>

namespace kirun::app {

struct AppModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
public:
    static kirun::AppModel* create(QQmlEngine*, QJSEngine*)
    {
        kirun::AppModel* model = &kirun::appModel();
        QJSEngine::setObjectOwnership(model, QJSEngine::CppOwnership);
        return model;
    }
};

} // namespace kirun::app

#include "KirunKit/core/LoadState.h"

namespace kirun::app::LoadStateForeign {
Q_NAMESPACE
// `model.state === LoadState.Failed`
QML_FOREIGN_NAMESPACE(kirun::LoadStates)
QML_NAMED_ELEMENT(LoadState)
} // namespace kirun::app::LoadStateForeign

#include "KirunKit/core/ScreenListModel.h"

namespace kirun::app {

// What every list model shows QML: state, errorText, count, reload().
struct ScreenListModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ScreenListModel)
    QML_ANONYMOUS
};

} // namespace kirun::app
