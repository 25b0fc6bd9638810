#pragma once

#include "KirunKit/history/LocalNote.h"

#include <optional>

namespace kirun {

// What a conversation list row shows of one chat's stored notes.
struct ChatSummary
{
    std::optional<LocalNote> newest; // none when the chat has no stored note
    bool unread = false; // a received note not yet read

    friend bool operator==(const ChatSummary&, const ChatSummary&) = default;
};

} // namespace kirun
