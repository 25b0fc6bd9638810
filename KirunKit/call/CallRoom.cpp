/*
 * Stores the sentence twice, so what() can return lasting bytes.
 */
#include "KirunKit/call/CallRoom.h"

namespace kirun {

RoomError::RoomError(QString sentence)
    : m_sentence(std::move(sentence))
    , m_what(m_sentence.toUtf8())
{ }

} // namespace kirun
