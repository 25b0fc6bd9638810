#pragma once

class QQuickWindow;

namespace kirun::app {

// For start-up benchmarks: when KIRUN_EXIT_ON_FIRST_FRAME is set, the first
// frame the window shows prints "first-frame <peak RSS in KiB>" and quits.
void watchFirstFrame(QQuickWindow* window);

} // namespace kirun::app
