/*
 * Runs feature installers on a server in the order they registered, then RoomJoin's.
 */
#include "Features.h"

#include "features/RoomJoin.h"

#include <utility>
#include <vector>

namespace kirun::standin {

namespace {

std::vector<FeatureInstaller>& installers()
{
    // Built on first use, so static initialisers in other files can register in whatever order
    // they run.
    static std::vector<FeatureInstaller> all;
    return all;
}

} // namespace

int registerFeature(const char* /*name*/, FeatureInstaller installer)
{
    installers().push_back(std::move(installer));
    return int(installers().size());
}

void installFeatures(StandIn& server)
{
    for (const FeatureInstaller& install : installers())
        install(server);
    RoomJoin::install(server);
}

} // namespace kirun::standin
