#pragma once

#include <QString>

#include <optional>

namespace kirun::GuestLink {

// The room code in pasted or typed text: the first word that is a call link
// (a link without its scheme counts when it holds "/c/"), else the whole
// text as a bare code in any case. Nothing when neither is found.
std::optional<QString> roomCode(const QString& text);

} // namespace kirun::GuestLink
