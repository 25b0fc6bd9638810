#pragma once

#include <QCoro/QCoroTask>

#include <functional>

namespace kirun::pages {

// How the editor's watches wait: a number of seconds, on the real clock in
// the app and on a clock the test moves in tests.
using Sleep = std::function<QCoro::Task<>(double seconds)>;

Sleep realSleep();

// The pause after the last change of the nickname before it is checked.
inline constexpr double nickCheckDelay = 0.45;
// The gap between re-reads of a translation that is still pending.
inline constexpr double translationRereadGap = 3.0;

} // namespace kirun::pages
