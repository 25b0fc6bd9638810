/*
 * Makes and takes apart conversation keys, and reduces a list of people to one choice per account
 * or guest. Page ids are lower-cased on the way in, so two spellings of one page id share a key.
 */
#include "KirunKit/api/ChatKey.h"

#include "KirunKit/api/TextCase.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace kirun::ChatKey {

QString make(const QString& accountId, const std::optional<QString>& pageId)
{
    if (pageId && !pageId->isEmpty())
        return accountId + u'#' + lowerCased(*pageId);
    return accountId;
}

QString personID(const QString& key)
{
    qsizetype start = 0;
    // "##ab#c" gives "ab": the start moves to 2 and the next separator is at 4.
    while (start < key.size() && key[start] == u'#')
        ++start;
    const qsizetype end = key.indexOf(u'#', start);
    return key.mid(start, end < 0 ? -1 : end - start);
}

QList<Person> distinctPeople(const QList<Person>& people)
{
    QSet<QString> seen;
    QSet<QString> chosen;
    seen.reserve(people.size());
    chosen.reserve(people.size());
    const auto choose = [&](const Person& person) {
        // Guests have no id, so their lower-cased name stands in, and the prefix keeps it apart
        // from account ids.
        const QString dedupe = person.id ? *person.id : u"guest:"_s + lowerCased(person.name);
        if (seen.contains(dedupe))
            return;
        seen.insert(dedupe);
        chosen.insert(person.chatKey());
    };
    // Direct entries first, so an account's direct conversation beats its pages.
    for (const Person& person : people)
        if (!person.page)
            choose(person);
    for (const Person& person : people)
        if (person.page)
            choose(person);

    QList<Person> result;
    // A second pass over the input restores its order, which the direct-first choosing does not
    // follow.
    for (const Person& person : people)
        if (chosen.contains(person.chatKey()))
            result.append(person);
    return result;
}

} // namespace kirun::ChatKey
