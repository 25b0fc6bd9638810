#pragma once

#include <QString>

#include <stdexcept>

namespace kirun {

// Raised when an identifier cannot stand as one path segment: "." and ".."
// are dot segments that a URL resolver turns into a no-op or a move up.
class InvalidPathSegment : public std::invalid_argument
{
public:
    explicit InvalidPathSegment(const QString& id);
};

// One identifier as exactly one percent-encoded path segment. Room codes,
// person ids and page ids reach the builders from links anyone can send, so
// "/", "?", "#", "%" and everything outside the unreserved set are encoded and
// cannot move an authorized request onto another path. Identifiers made only
// of letters, digits, "-", "_", "." and "~" come out unchanged. "." and ".."
// raise InvalidPathSegment; the empty text stays one (empty) segment.
QString pathSegment(const QString& id);

} // namespace kirun
