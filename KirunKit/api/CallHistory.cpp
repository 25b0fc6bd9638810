/*
 * Turns the raw values of a call record into display text.
 */
#include "KirunKit/api/CallHistory.h"

#include "KirunKit/api/TextCase.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kirun {

QString CallRecord::languagePair() const
{
    QStringList parts;
    // The fixed order puts the user's language first; with one code present the result has no
    // arrow.
    for (const auto& code : { myLang, partnerLang })
        if (code)
            parts.append(upperCased(*code));
    return parts.join(u" → "_s);
}

QString CallRecord::durationText() const
{
    // For example, 3725 seconds read as "62:05".
    const qint64 seconds = std::max<qint64>(durationSeconds, 0);
    return QString::asprintf(
        "%02lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
}

} // namespace kirun
