#pragma once

#include "KirunKit/api/PageRef.h"

#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// The plaintext of one record of the account's sealed history, written by
// this app's import and upload, the service, the browser client and the
// account's other devices. Keys are snake_case; a key spelled like the field
// ("roomUrl") is read too.
struct SealedRecord
{
    QString id;
    QString at; // ISO 8601
    QString kind; // a note kind, or "removed" / "cleared"
    bool mine = false;
    std::optional<QString> text {};
    std::optional<QString> other {};
    std::optional<QString> roomUrl {};
    std::optional<QString> voice {};
    std::optional<qint64> secs {};
    std::optional<bool> edited {};
    std::optional<PageRef> page {};

    friend bool operator==(const SealedRecord&, const SealedRecord&) = default;
};
BOOST_DESCRIBE_STRUCT(SealedRecord, (), (id, at, kind, mine, text, other, roomUrl, voice, secs, edited, page))

} // namespace kirun
