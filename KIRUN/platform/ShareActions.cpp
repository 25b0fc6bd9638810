/*
 * Puts a text on the clipboard or hands it to InvitationMail for a new e-mail; both methods only
 * pass the text on and keep no state.
 */
#include "platform/ShareActions.h"

#include "platform/InvitationMail.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kirun::platform {

void copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

void ShareActions::copy(const QString& text) const
{
    copyText(text);
}

void ShareActions::email(const QString& text) const
{
    InvitationMail::send(text);
}

} // namespace kirun::platform

#include "moc_ShareActions.cpp"
