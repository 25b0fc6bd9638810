#pragma once

#include <QObject>
#include <QPointer>

namespace kirun {

// The one way a model property that holds another model follows it. Points
// `slot` at `model`, dropping every connection from the model held before to
// `receiver`, and lets `follow` connect to the new one (when there is one).
// Returns false when `model` is the one held already, so a setter can stop
// there without notifying:
//     if (!rewatch(m_calls, calls, this, [this](CallsModel* model) {
//             connect(model, &CallsModel::upcomingChanged, this, &Form::changed);
//         }))
//         return;
template<typename Model, typename Follow>
bool rewatch(QPointer<Model>& slot, Model* model, const QObject* receiver, Follow follow)
{
    if (model == slot)
        return false;
    if (slot)
        QObject::disconnect(slot, nullptr, receiver, nullptr);
    slot = model;
    if (model)
        follow(model);
    return true;
}

} // namespace kirun
