#pragma once

#include <QString>

namespace kirun {

// One identifier as exactly one percent-encoded path segment. Room codes,
// person ids and page ids reach the builders from links anyone can send, so
// "/", "?", "#", "%" and everything outside the unreserved set are encoded and
// cannot move an authorized request onto another path. Identifiers made only
// of letters, digits, "-", "_", "." and "~" come out unchanged; the empty text
// stays one (empty) segment.
//
// "." and ".." are dot segments that a URL resolver turns into a no-op or a
// move up: they raise APIError::invalid, which callers already catch around
// the send the request was built for.
QString pathSegment(const QString& id);

} // namespace kirun
