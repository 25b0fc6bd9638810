/*
 * Flattens people and call links into variant maps and rebuilds the records from such maps. An
 * absent text travels as an invalid variant under its key, and optionalText turns it back into an
 * absent one. A person's page is not nested: its members lie beside the person's own under names
 * starting with "page", and "pageId" tells whether there is a page. "chatKey" is written but not
 * read back, as the record derives it.
 */
#include "KirunKit/planning/PlanVariants.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

QVariant optional(const std::optional<QString>& text)
{
    // An empty text stays a valid variant, so it is kept apart from an absent one.
    return text ? QVariant(*text) : QVariant();
}

std::optional<QString> optionalText(const QVariantMap& map, const QString& key)
{
    const QVariant value = map.value(key);
    // Covers a missing key and an undefined from QML, which are invalid, as well as a null from
    // QML, which is a valid variant holding null.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantMap personToVariant(const Person& person)
{
    QVariantMap map { { u"id"_s, optional(person.id) }, { u"name"_s, person.name },
        { u"lang"_s, optional(person.lang) }, { u"tz"_s, optional(person.tz) }, { u"nick"_s, optional(person.nick) },
        { u"photoUrl"_s, optional(person.photoUrl) }, { u"request"_s, optional(person.request) },
        { u"calls"_s, person.calls }, { u"seconds"_s, person.seconds }, { u"firstAt"_s, person.firstAt },
        { u"lastAt"_s, person.lastAt }, { u"chatKey"_s, person.chatKey() } };
    if (person.page) {
        map.insert(u"pageId"_s, person.page->id);
        map.insert(u"pageNick"_s, optional(person.page->nick));
        map.insert(u"pageName"_s, optional(person.page->name));
        map.insert(u"pageOwnerId"_s, optional(person.page->ownerId));
        // Three states: unknown, false and true. Unknown must not turn into false.
        map.insert(u"pageMine"_s, person.page->mine ? QVariant(*person.page->mine) : QVariant());
    }
    return map;
}

std::optional<Person> personFromVariant(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    // toMap() gives an empty map for a value that is no map, so both end here as no person.
    if (map.isEmpty())
        return std::nullopt;
    Person person;
    person.id = optionalText(map, u"id"_s);
    person.name = map.value(u"name"_s).toString();
    person.lang = optionalText(map, u"lang"_s);
    person.tz = optionalText(map, u"tz"_s);
    person.nick = optionalText(map, u"nick"_s);
    person.photoUrl = optionalText(map, u"photoUrl"_s);
    person.request = optionalText(map, u"request"_s);
    // A missing number reads as 0, and a missing time below as an invalid QDateTime.
    person.calls = map.value(u"calls"_s).toLongLong();
    person.seconds = map.value(u"seconds"_s).toLongLong();
    person.firstAt = map.value(u"firstAt"_s).toDateTime();
    person.lastAt = map.value(u"lastAt"_s).toDateTime();
    // Without "pageId" the other page members are ignored.
    if (const std::optional<QString> pageID = optionalText(map, u"pageId"_s)) {
        PageRef page;
        page.id = *pageID;
        page.nick = optionalText(map, u"pageNick"_s);
        page.name = optionalText(map, u"pageName"_s);
        page.ownerId = optionalText(map, u"pageOwnerId"_s);
        if (const QVariant mine = map.value(u"pageMine"_s); mine.isValid() && !mine.isNull())
            page.mine = mine.toBool();
        person.page = page;
    }
    return person;
}

QVariant personVariant(const std::optional<Person>& person)
{
    return person ? QVariant(personToVariant(*person)) : QVariant();
}

QVariantMap linkToVariant(const RoomLink& link)
{
    return { { u"room"_s, link.room }, { u"url"_s, link.url },
        { u"startsAt"_s, link.startsAt ? QVariant(*link.startsAt) : QVariant() },
        { u"inviteText"_s, optional(link.inviteText) } };
}

std::optional<RoomLink> linkFromVariant(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    if (map.isEmpty())
        return std::nullopt;
    RoomLink link;
    link.room = map.value(u"room"_s).toString();
    link.url = map.value(u"url"_s).toString();
    if (const QVariant start = map.value(u"startsAt"_s); start.isValid() && !start.isNull()) {
        const QDateTime at = start.toDateTime();
        // A start that cannot be read as a time leaves the link without one, so startsAt does not
        // hold an invalid QDateTime.
        if (at.isValid())
            link.startsAt = at;
    }
    link.inviteText = optionalText(map, u"inviteText"_s);
    return link;
}

} // namespace kirun
