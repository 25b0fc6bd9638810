#pragma once

namespace kirun::app {

// Keeps Qt's raster paint engine from spreading small fills over a thread
// for every core; see the definition for why.
void limitPaintThreads();

} // namespace kirun::app
