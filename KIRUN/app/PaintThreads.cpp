#include "app/PaintThreads.h"

#include <QThreadPool>

#include <algorithm>

namespace kirun::app {

// The raster paint engine (Qt Quick's software renderer, and every picture
// the screens paint with QPainter) splits a fill of more than about a
// hundred spans into pieces, hands them to the global thread pool and waits.
// The welcome screen's pictures are small: with a thread for each of eight
// cores, waking them cost more than they saved (the first frame came 5-9 %
// later, and the animating screen took a third more processor time). Two
// threads keep most of the gain on a large repaint. The app's own background
// work has a pool of its own (workAwayPool), so none of it waits behind these.
void limitPaintThreads()
{
    constexpr int paintThreads = 2;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), paintThreads));
}

} // namespace kirun::app
