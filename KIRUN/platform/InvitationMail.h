#pragma once

#include <QString>
#include <QUrl>

namespace kirun::platform::InvitationMail {

// Opens a new e-mail holding `body`: through the desktop portal's e-mail
// composer when the session has one, else as a mailto: address handed to
// the desktop. There is no share picker on the desktop; this is its place.
void send(const QString& body);
// The mailto: address with `body` as its body.
QUrl mailtoAddress(const QString& body);

} // namespace kirun::platform::InvitationMail
