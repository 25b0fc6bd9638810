#pragma once

#include <QUrl>

#include <functional>

namespace kirun::standin {

class StandIn;

// A feature's own behaviour in the kirun-standin program (answers that a
// static seed cannot give: a fake sign-in provider, state that changes).
// Each file in features/ registers one with KIRUN_STANDIN_FEATURE; the program
// installs them all after the seeds, so a feature adds routes without
// touching any shared file.
using FeatureInstaller = std::function<void(StandIn& server)>;

int registerFeature(const char* name, FeatureInstaller installer);
void installFeatures(StandIn& server);

} // namespace kirun::standin

#define KIRUN_STANDIN_FEATURE(name)                                                                                    \
    static void kirunStandInFeature_##name(kirun::standin::StandIn& server);                                           \
    [[maybe_unused]] static const int kirunStandInFeatureRegistered_##name                                             \
        = kirun::standin::registerFeature(#name, &kirunStandInFeature_##name);                                         \
    static void kirunStandInFeature_##name(kirun::standin::StandIn& server)
