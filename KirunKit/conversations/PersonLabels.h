#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/client/APIError.h"

#include <QObject>
#include <QString>

#include <optional>

namespace kirun {

// In whose space a conversation takes place: one of the user's own pages
// (with its name, empty when it has none), the other person's page, or no
// page at all.
struct SpaceBadgeKind
{
    enum class Kind { Mine, Theirs, Personal };

    Kind kind = Kind::Personal;
    QString name; // only for Mine

    // None for a guest; a page whose `mine` is absent counts as theirs.
    static std::optional<SpaceBadgeKind> of(const Person& person);

    friend bool operator==(const SpaceBadgeKind&, const SpaceBadgeKind&) = default;
};

// The two language names of a conversation whose people speak differently,
// in the locale given, each starting with a capital letter.
struct TranslatePair
{
    Q_GADGET
    Q_PROPERTY(QString mine MEMBER mine)
    Q_PROPERTY(QString theirs MEMBER theirs)

public:
    QString mine;
    QString theirs;

    // None when a code is missing, both are the same ignoring case, or the
    // locale has no name for one of them.
    static std::optional<TranslatePair> make(
        const std::optional<QString>& mine, const std::optional<QString>& theirs, const QString& localeID);

    friend bool operator==(const TranslatePair&, const TranslatePair&) = default;
};

namespace PersonLabels {

// The locale's name for a language code with its first letter upper-cased by
// the locale's rules; none when the locale has no name for the code.
std::optional<QString> languageName(const QString& code, const QString& localeID);

// The line under a conversation's title: the language name, and for a
// person without an account also "without KIRUN" (default table, interface
// language), joined by " · ".
QString titleSubtitle(const Person& person, const QString& localeID);

// What the avatar of a person shows: a square with the page's name (else the
// person's) for someone else's page, a round one with the person's name
// otherwise.
struct AvatarLook
{
    QString name;
    bool square = false;

    friend bool operator==(const AvatarLook&, const AvatarLook&) = default;
};
AvatarLook avatarLook(const Person& person);

// The sentence for a service refusal that concerns first contact, naming the
// other person; none for any other error. Worded in the interface language.
std::optional<QString> requestErrorText(const QString& name, const APIError& error);

// A call length as hours and minutes in the locale's short units, zero units
// left out ("30 min", "1 hr", "1 hr, 30 min").
QString minutesText(qint64 minutes, const QString& localeID);

} // namespace PersonLabels

// The identity of one hour row of the week calendar, so a scroll can bring an
// hour to the top. Equal, and hashed, by the hour alone.
struct DayHourAnchor
{
    int hour = 0; // 0 to 23

    friend bool operator==(const DayHourAnchor&, const DayHourAnchor&) = default;
};

inline size_t qHash(const DayHourAnchor& anchor, size_t seed = 0) noexcept
{
    return ::qHash(anchor.hour, seed);
}

} // namespace kirun
