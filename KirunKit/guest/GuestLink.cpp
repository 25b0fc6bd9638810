#include "KirunKit/guest/GuestLink.h"

#include "KirunKit/app/DeepLink.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kirun::GuestLink {

std::optional<QString> roomCode(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Any space between words, also a no-break or ideographic one pasted
    // from a chat or a mail.
    static const QRegularExpression blanks(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& word : trimmed.split(blanks, Qt::SkipEmptyParts)) {
        const QString link = !word.contains(u"://"_s) && word.contains(u"/c/"_s) ? u"https://"_s + word : word;
        if (!QUrl(link, QUrl::StrictMode).isValid())
            continue;
        if (const std::optional<QString> code = DeepLink::roomCode(link))
            return code;
    }
    const QString bare = trimmed.toLower();
    if (DeepLink::isRoomCode(bare))
        return bare;
    return std::nullopt;
}

} // namespace kirun::GuestLink
