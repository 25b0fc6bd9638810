/*
 * Turns the loosely typed values QML passes into the typed arguments of the calls library, and
 * packs the results back into maps, lists, points and rectangles. No state is kept between calls:
 * the clock, its zone and the interface language are read afresh each time, so results held by QML
 * age until it asks again. The popup methods work through scene coordinates and need an anchor
 * that is already in a window.
 */
#include "CallsTools.h"

#include "KirunKit/calls/PopupPlace.h"
#include "KirunKit/calls/ScheduledTexts.h"
#include "KirunKit/calls/TimeGridCells.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "platform/ShareActions.h"

#include <QQuickWindow>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Accepts text values and nothing else: undefined, null or a number becomes nullopt. An empty
// string is still a value and passes through as such.
std::optional<QString> optionalText(const QVariant& value)
{
    if (!value.isValid() || value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Converts by QVariant's rules, so 9.0 gives 9 and the text "7" gives 7, while text that is no
// number gives nullopt. The null check matters because a null int converts successfully to 0,
// which would read as midnight or minute zero.
std::optional<int> optionalNumber(const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional(number) : std::nullopt;
}

} // namespace

QVariantMap CallsTools::scheduled(const QVariantMap& link, const QVariant& name, bool hasApp, const QVariant& theirZone,
    const QVariant& userName) const
{
    RoomLink room { link.value(u"room"_s).toString(), link.value(u"url"_s).toString() };
    // A missing or unreadable startsAt becomes an invalid QDateTime; it is left out of the room so
    // that no invalid time reaches the texts.
    const QDateTime start = link.value(u"startsAt"_s).toDateTime();
    if (start.isValid())
        room.startsAt = start;
    room.inviteText = optionalText(link.value(u"inviteText"_s));
    const ScheduledTexts texts = ScheduledTexts::make(room, optionalText(name), hasApp, optionalText(theirZone),
        optionalText(userName), Clock::current().zone(), interfaceLocaleID());
    return { { u"title"_s, texts.title }, { u"whoWhen"_s, texts.whoWhen }, { u"theirTime"_s, texts.theirTime },
        { u"plannerNote"_s, texts.plannerNote }, { u"note"_s, texts.note }, { u"invitation"_s, texts.invitation },
        { u"displayUrl"_s, texts.linkText }, { u"hint"_s, texts.hint }, { u"mailBody"_s, texts.mailBody(room) },
        { u"canShare"_s, isWebAddress(room.url) } };
}

QString CallsTools::linkText(const QString& url) const
{
    return callLinkText(url);
}

// Both parts are required: a bare host and path without a scheme parses as a path only, and a
// mailto: address has a scheme but no host, so both give false. scheduled() uses this for
// canShare, on the full url rather than the shortened display text.
bool CallsTools::isWebAddress(const QString& url) const
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.scheme().isEmpty() && !parsed.host().isEmpty();
}

QVariantList CallsTools::timeCells(const QDateTime& day, const QVariant& hour, const QVariant& minute) const
{
    return timeCellsIn(day, QString(), hour, minute);
}

QVariantList CallsTools::timeCellsIn(
    const QDateTime& day, const QString& zoneID, const QVariant& hour, const QVariant& minute) const
{
    const Clock& clock = Clock::current();
    // An id that names no zone falls back to the clock's own zone instead of failing. Zone and
    // present moment come from the same clock, so the past flags agree with it.
    const QTimeZone zone = zoneNamed(zoneID).value_or(clock.zone());
    QVariantList cells;
    for (const TimeCell& cell :
        timeGridCells(day, optionalNumber(hour), optionalNumber(minute), clock.now(), zone, interfaceLocaleID())) {
        cells << QVariantMap { { u"hour"_s, cell.hour }, { u"minute"_s, cell.minute }, { u"text"_s, cell.text },
            { u"chosen"_s, cell.chosen }, { u"past"_s, cell.past } };
    }
    return cells;
}

int CallsTools::openingHour(const QVariant& hour) const
{
    return timeGridOpeningHour(optionalNumber(hour));
}

QPointF CallsTools::popupBeside(QQuickItem* anchor, qreal width, qreal height, bool rightToLeft, qreal gap) const
{
    if (!anchor || !anchor->window())
        return {};
    // Placement needs the anchor and the window in one coordinate system, hence the way into the
    // scene and back. With an unscaled anchor at (300, 200) and a spot at (340, 200), the result
    // is (40, 0).
    const QRectF box = anchor->mapRectToScene(QRectF(0, 0, anchor->width(), anchor->height()));
    const QPointF spot
        = PopupPlace::beside(box, { width, height }, anchor->window()->size().toSizeF(), rightToLeft, gap);
    return anchor->mapFromScene(spot);
}

QRectF CallsTools::popupUnder(
    QQuickItem* anchor, qreal width, qreal height, bool rightToLeft, bool alignEnd, qreal gap) const
{
    if (!anchor || !anchor->window())
        return { 0, 0, width, height };
    const QRectF box = anchor->mapRectToScene(QRectF(0, 0, anchor->width(), anchor->height()));
    const QRectF spot
        = PopupPlace::under(box, { width, height }, anchor->window()->size().toSizeF(), rightToLeft, alignEnd, gap);
    // Only the corner is mapped back; the size is the one PopupPlace settled on, which may differ
    // from the size asked for. Callers should use it instead of their own.
    return { anchor->mapFromScene(spot.topLeft()), spot.size() };
}

void CallsTools::copy(const QString& text) const
{
    platform::copyText(text);
}

} // namespace kirun

#include "moc_CallsTools.cpp"
