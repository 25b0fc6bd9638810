/*
 * Translates the wire name of a realtime event into an enumerator, and that enumerator into a
 * table row saying which topics to reload, which notice to show and where a click leads. Name
 * lookup and row lookup both fall back to `other`, so an unknown event still gets a usable row.
 * The table is built once and only read afterwards.
 */
#include "KirunKit/events/LiveEvents.h"

#include "KirunKit/core/DescribedEnum.h"

#include <QCoreApplication>

#include <array>

namespace kirun {

namespace {

using Kind = LiveEventKind;
using Route = PushRoute::Kind;
constexpr Topic notes = Topic::notes;
constexpr Topic calls = Topic::calls;
constexpr Topic requests = Topic::requests;

// Adding an event is adding its row (and its enumerator above).
const std::array<LiveEventRow, 13>& table()
{
    // The array size must match the rows: one too many does not compile, while one too few leaves
    // a blank row at the end, where liveEventRow() looks for its fallback. QT_TRANSLATE_NOOP only
    // marks the texts for extraction; they are stored untranslated.
    static const std::array<LiveEventRow, 13> rows { {
        { Kind::request, { requests, notes }, QT_TRANSLATE_NOOP("Mac", "New message request"), Kind::request,
            Route::requests },
        { Kind::proposal, { requests, notes }, QT_TRANSLATE_NOOP("Mac", "New call proposal"), Kind::note,
            Route::notes },
        { Kind::proposal_accepted, { requests, notes, calls },
            QT_TRANSLATE_NOOP("Mac", "Your call proposal was accepted"), Kind::scheduled, Route::notes },
        { Kind::note, { notes }, QT_TRANSLATE_NOOP("Mac", "New message"), Kind::note, Route::notes },
        { Kind::voice, { notes }, QT_TRANSLATE_NOOP("Mac", "New message"), Kind::note, Route::notes },
        { Kind::text, { notes }, QT_TRANSLATE_NOOP("Mac", "New message"), Kind::note, Route::notes },
        // A note read elsewhere and call states: nothing anyone waits for.
        { Kind::call, { notes }, nullptr, Kind::other, Route::notes },
        { Kind::read, { notes }, nullptr, Kind::other, Route::notes },
        { Kind::scheduled, { calls }, QT_TRANSLATE_NOOP("Mac", "A call was planned"), Kind::scheduled, Route::calls },
        { Kind::moved, { calls }, QT_TRANSLATE_NOOP("Mac", "A planned call was moved"), Kind::moved, Route::calls },
        { Kind::cancelled, { calls }, QT_TRANSLATE_NOOP("Mac", "A planned call was cancelled"), Kind::cancelled,
            Route::calls },
        { Kind::reminder, { calls }, QT_TRANSLATE_NOOP("Mac", "A call starts soon"), Kind::reminder, Route::calls },
        // Any kind the app does not know yet: the planned calls may have
        // changed.
        { Kind::other, { calls }, nullptr, Kind::other, Route::notes },
    } };
    return rows;
}

} // namespace

LiveEventKind liveEventKind(QStringView type)
{
    const auto kind = enumeratorNamed<LiveEventKind>(type);
    return kind ? *kind : LiveEventKind::other;
}

QString liveEventName(LiveEventKind kind)
{
    return enumeratorName(kind);
}

std::span<const LiveEventRow> liveEventTable()
{
    return table();
}

// The reference points into the static table, so it stays valid after the call.
const LiveEventRow& liveEventRow(LiveEventKind kind)
{
    for (const LiveEventRow& row : table()) {
        if (row.kind == kind)
            return row;
    }
    // Relies on `other` being the last row.
    return table().back();
}

// The notice carries the row's noticeKind, not the event's own kind: `voice` and `text` both yield
// the subject `note`, so their notices share one subject.
std::optional<LiveNotice> liveNotice(LiveEventKind kind)
{
    const LiveEventRow& row = liveEventRow(kind);
    if (!row.notice)
        return std::nullopt;
    // Translated on each call, so the wording follows the translators installed at that moment.
    return LiveNotice { row.noticeKind, QCoreApplication::translate("Mac", row.notice) };
}

} // namespace kirun
