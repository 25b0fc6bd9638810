#pragma once

#include <QObject>

namespace kirun {

namespace LoadStates {
Q_NAMESPACE

// Where a screen model's data stands: not asked for yet, on its way, shown,
// or failed (its `errorText` says why). A cancelled load shows nothing.
enum class LoadState { Idle, Loading, Ready, Failed };
Q_ENUM_NS(LoadState)

} // namespace LoadStates

using LoadStates::LoadState;

} // namespace kirun
