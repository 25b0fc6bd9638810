#pragma once

#include <span>

namespace kirun::tour {

class Tour;

// One road a person walks through the app, from the window as the last road
// left it.
struct Road
{
    const char* name;
    void (*walk)(Tour&);
};

// Every road, in the order a pass walks them.
std::span<const Road> roads();

} // namespace kirun::tour
