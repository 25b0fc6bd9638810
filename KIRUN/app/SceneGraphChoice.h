#pragma once

namespace kirun::app {

// Picks Qt Quick's software renderer on a machine without a GPU, before the
// first window is made; see the definition for why.
void chooseSceneGraph();

} // namespace kirun::app
