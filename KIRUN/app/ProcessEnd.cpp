/*
 * Flushes C streams first; _Exit runs no exit handlers or static destructors.
 */
#include "app/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace kirun::app {

void endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace kirun::app
