#pragma once

#include <QString>

namespace kirun::standin {

class StandIn;

// Loads a seed file into the stand-in's answers. The file is a JSON object
// {"routes": [{"method", "path", "status", "body"}]}; "body" is any JSON value
// and is served as JSON. Returns an error text, empty on success.
QString loadSeed(StandIn& server, const QString& path);

} // namespace kirun::standin
