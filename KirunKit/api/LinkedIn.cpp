/*
 * Gives imported LinkedIn contacts their display texts, word search, conversion to a conversation
 * partner and hashes. The display texts share one joining helper, and the two hashes go through
 * the shared field hasher.
 */
#include "KirunKit/api/LinkedIn.h"

#include "KirunKit/api/Hashing.h"
#include "KirunKit/api/TextCase.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// The separator appears only between two non-empty texts: "Ann" and "" give "Ann", and two empty
// texts give an empty one.
QString joinPresent(const QString& first, const QString& second, const QString& separator)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + separator + second;
}

} // namespace

QString LinkedInContact::fullName() const
{
    return joinPresent(firstName, lastName, u" "_s);
}

QString LinkedInContact::headline() const
{
    return joinPresent(position, company, u" · "_s);
}

bool LinkedInContact::matches(const QStringList& words) const
{
    if (words.isEmpty())
        return true;
    // Both sides in one normal form, so "é" matches "e" + combining acute.
    const QString haystack = lowerCased(QStringList { firstName, lastName, company, position, email }.join(u' '))
                                 .normalized(QString::NormalizationForm_C);
    // The words are normalized here but not lower-cased, so a caller that passes "Ann" finds
    // nothing in the lower-cased text.
    for (const QString& word : words) {
        // QString::contains is true for an empty needle; an empty word never matches.
        if (word.isEmpty() || !haystack.contains(word.normalized(QString::NormalizationForm_C)))
            return false;
    }
    return true;
}

std::optional<Person> LinkedInContact::person() const
{
    if (!onKirun)
        return std::nullopt;
    // Read once, so both time arguments below are equal.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return Person(onKirun->id, onKirun->name, onKirun->lang, onKirun->photoUrl, 0, 0, now, now, std::nullopt,
        onKirun->nick, std::nullopt, std::nullopt);
}

size_t qHash(const LinkedInAccount& a, size_t seed) noexcept
{
    return hashFields(seed, a.id, a.name, a.photoUrl, a.lang, a.nick);
}

size_t qHash(const LinkedInContact& c, size_t seed) noexcept
{
    // Lists the same fields as the equality; a field hashed but not compared would let equal
    // contacts hash differently. The optional account reaches its own overload through
    // argument-dependent lookup.
    return hashFields(
        seed, c.id, c.firstName, c.lastName, c.company, c.position, c.email, c.url, c.connectedOn, c.onKirun);
}

} // namespace kirun
