/*
 * Shows one chat's stored notes as a list, oldest first, and grows it upward a page at a time.
 * Notes, their store rows and their day titles lie in three parallel lists, so an insertion,
 * removal or reset has to change all three. setSource reads the newest page, loadOlder puts the
 * page before it on top, and store changes lead to a queued refresh that merges the stored window
 * into the rows. A day title depends on the row before, so titles are worked out once the notes
 * are in place.
 */
#include "KirunKit/conversations/ChatTimeline.h"

#include "KirunKit/conversations/NoteRules.h"
#include "KirunKit/conversations/TimelineRules.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace kirun {

namespace {

QString scheduledText(const LocalNote& note)
{
    const std::optional<QDateTime> at = WhenText::parseStamp(note.text);
    // A text that does not parse as a stamp is shown as it is.
    const QString when = at ? WhenText::shortText(*at, interfaceLocaleID(), Clock::current().zone()) : note.text;
    // The time goes in after the translation is looked up, so a translation may place %1 where its
    // grammar wants it.
    return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "You scheduled a call: %1")).arg(when);
}

} // namespace

ChatTimeline::ChatTimeline(QObject* parent)
    : QAbstractListModel(parent)
{ }

void ChatTimeline::setSource(LocalHistory* history, const QString& chatKey)
{
    if (history == m_history && chatKey == m_chatKey)
        return;
    // The old store must no longer trigger refreshes once another store or chat is shown.
    disconnect(m_storeConnection);
    m_history = history;
    m_chatKey = chatKey;
    if (history)
        m_storeConnection = connect(history, &LocalHistory::notesChanged, this, &ChatTimeline::storeChanged);
    reset();
}

void ChatTimeline::setLanguagePair(bool pair)
{
    if (pair == m_languagePair)
        return;
    m_languagePair = pair;
    // Only the second line depends on the pair, so views redraw that role alone. The range needs
    // at least one row to be valid.
    if (!m_notes.isEmpty())
        Q_EMIT dataChanged(index(0), index(count() - 1), { SecondLineRole });
}

QString ChatTimeline::newestId() const
{
    return m_notes.isEmpty() ? QString() : m_notes.constLast().id;
}

std::optional<LocalNote> ChatTimeline::note(const QString& id) const
{
    // Searches the loaded rows only: an older note not yet paged in gives nothing.
    for (const LocalNote& note : m_notes) {
        if (note.id == id)
            return note;
    }
    return std::nullopt;
}

void ChatTimeline::reset()
{
    // Taken before the lists are emptied, so the signals at the end fire only for a real
    // difference.
    const QString newest = newestId();
    const int before = count();
    beginResetModel();
    m_notes.clear();
    m_rows.clear();
    m_older.reset();
    // With no store or chat there is nothing older to fetch, so the empty list counts as complete
    // and loadOlder stops at its first check.
    bool complete = true;
    if (m_history && !m_chatKey.isEmpty()) {
        NotePage page = m_history->notesPage(m_chatKey, std::nullopt, m_pageSize);
        m_notes = std::move(page.notes);
        m_rows = std::move(page.rows);
        m_older = page.older;
        complete = page.complete;
    }
    m_days = dayTitles(0, count() - 1);
    endResetModel();
    setComplete(complete);
    if (count() != before)
        Q_EMIT countChanged();
    if (newestId() != newest)
        Q_EMIT newestChanged();
}

bool ChatTimeline::loadOlder()
{
    if (m_complete || !m_history || !m_older)
        return false;
    NotePage page = m_history->notesPage(m_chatKey, m_older, m_pageSize);
    // An empty page ends the paging without any row signals, since a model may not announce an
    // insertion of no rows.
    if (page.notes.isEmpty()) {
        setComplete(true);
        return false;
    }
    const int added = int(page.notes.size());
    beginInsertRows({}, 0, added - 1);
    m_notes = page.notes + m_notes;
    m_rows = page.rows + m_rows;
    QStringList days;
    // Blank titles keep m_days as long as the other two lists, because recomputeDays compares with
    // m_days[row].
    for (int row = 0; row < added; ++row)
        days.append(QString());
    m_days = days + m_days;
    m_older = page.older;
    recomputeDays(0, added - 1);
    endInsertRows();
    // The row that was first may have lost its day title to the new page.
    recomputeDays(added, added);
    setComplete(page.complete);
    Q_EMIT countChanged();
    return true;
}

void ChatTimeline::redrawDays()
{
    // Titles are worded against the present time, so the same notes can need other titles later.
    // Rows whose title stays send no signal.
    if (!m_notes.isEmpty())
        recomputeDays(0, count() - 1);
}

void ChatTimeline::storeChanged(const QStringList& chatKeys)
{
    if (!chatKeys.contains(m_chatKey) || m_refreshQueued)
        return;
    m_refreshQueued = true;
    // Queued, so a burst of store signals ends in a single refresh: storeChanged ignores the rest
    // while the flag is set.
    QMetaObject::invokeMethod(this, &ChatTimeline::refresh, Qt::QueuedConnection);
}

void ChatTimeline::refresh()
{
    // Cleared before any return, or later store changes would never queue a refresh again.
    m_refreshQueued = false;
    if (!m_history)
        return;
    const QString newest = newestId();
    const int before = count();
    // The window as stored now: every note from its oldest on, however many
    // arrived, so no row shown moves; whatever lands below it is left to
    // loadOlder, which starts right below the window. An empty window that
    // never had notes reads the newest page as on opening.
    std::optional<NoteCursor> from = m_older;
    if (!m_notes.isEmpty())
        from = NoteCursor { m_notes.constFirst().at, m_rows.constFirst() };
    NotePage page
        = from ? m_history->notesSince(m_chatKey, *from) : m_history->notesPage(m_chatKey, std::nullopt, m_pageSize);
    const QList<LocalNote>& fresh = page.notes;
    const QList<qint64>& freshRows = page.rows;
    m_older = page.older;

    // Notes are matched by store row, not by position. With rows 4, 5, 6 shown and 4, 6, 7 stored,
    // 4 stays, 5 is removed, 6 stays and 7 is inserted at index 2.
    const QSet<qint64> oldSet(m_rows.begin(), m_rows.end());
    const QSet<qint64> newSet(freshRows.begin(), freshRows.end());
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < m_rows.size() || j < freshRows.size()) {
        // After a removal i stays put, since the next row has moved into its place.
        if (i < m_rows.size() && !newSet.contains(m_rows[i])) {
            beginRemoveRows({}, int(i), int(i));
            m_notes.removeAt(i);
            m_rows.removeAt(i);
            m_days.removeAt(i);
            endRemoveRows();
            continue;
        }
        // The blank title is a placeholder until redrawDays runs after the loop.
        if (j < freshRows.size() && !oldSet.contains(freshRows[j])) {
            beginInsertRows({}, int(i), int(i));
            m_notes.insert(i, fresh[j]);
            m_rows.insert(i, freshRows[j]);
            m_days.insert(i, QString());
            endInsertRows();
            ++i;
            ++j;
            continue;
        }
        // Both lists are indexed below, so both must still have a row.
        if (i >= m_rows.size() || j >= freshRows.size())
            break;
        if (m_rows[i] != freshRows[j]) {
            // A note moved in time: rare enough to read the window afresh.
            beginResetModel();
            m_notes = fresh;
            m_rows = freshRows;
            m_days = QStringList(fresh.size(), QString());
            endResetModel();
            break;
        }
        // The signal names no roles, because any field of the note may differ.
        if (m_notes[i] != fresh[j]) {
            m_notes[i] = fresh[j];
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
        ++i;
        ++j;
    }
    // Runs on the final lists, because a row inserted or removed can give or take the title of the
    // row after it.
    redrawDays();
    setComplete(page.complete);
    if (count() != before)
        Q_EMIT countChanged();
    if (newestId() != newest)
        Q_EMIT newestChanged();
}

void ChatTimeline::setComplete(bool complete)
{
    if (complete == m_complete)
        return;
    m_complete = complete;
    Q_EMIT completeChanged();
}

// The day titles of rows `from` to `to`: a row opens its day when the row
// before it lies on another day; the others have none. Each note's day is
// worked out once and a title worded once per day.
QStringList ChatTimeline::dayTitles(int from, int to) const
{
    QStringList titles;
    // Clamping makes a range past the end empty: when loadOlder fills an empty model with 30 notes
    // it also asks for row 30, and min(30, 29) leaves nothing to do.
    to = std::min(to, count() - 1);
    if (from > to)
        return titles;
    const Clock& clock = Clock::current();
    // One zone and one moment serve the whole range, so its titles agree with each other.
    const QTimeZone zone = clock.zone();
    const QDateTime now = clock.now();
    const QString localeID = interfaceLocaleID();
    // Stays empty for row 0, and an empty optional equals no date, so the first row always opens a
    // day. Notes of 3 May, 3 May and 4 May give a title, none, and a title.
    std::optional<QDate> previous;
    if (from > 0)
        previous = dayIn(m_notes[from - 1].at, zone);
    titles.reserve(to - from + 1);
    for (int row = from; row <= to; ++row) {
        const QDate day = dayIn(m_notes[row].at, zone);
        titles.append(day == previous ? QString() : TimelineTexts::dayTitle(m_notes[row].at, now, localeID, zone));
        previous = day;
    }
    return titles;
}

void ChatTimeline::recomputeDays(int from, int to)
{
    const QStringList titles = dayTitles(from, to);
    for (int k = 0; k < titles.size(); ++k) {
        const int row = from + k;
        // m_days must already cover the range here, which is why callers insert blanks first.
        if (titles[k] == m_days[row])
            continue;
        m_days[row] = titles[k];
        Q_EMIT dataChanged(index(row), index(row), { DayTitleRole });
    }
}

int ChatTimeline::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : count();
}

QVariant ChatTimeline::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const LocalNote& note = m_notes[index.row()];
    switch (role) {
    case NoteIdRole:
        return note.id;
    case MineRole:
        return note.mine;
    case KindRole:
        return note.kind;
    case TextRole:
        return note.text;
    case OtherRole:
        return note.other.value_or(QString());
    case HasOtherRole:
        // Tells a missing `other` from an empty one, which OtherRole gives as the same empty
        // string.
        return note.other.has_value();
    case RoomUrlRole:
        return note.roomUrl.value_or(QString());
    case AtRole:
        return note.at;
    case EditedRole:
        return note.edited;
    case VoiceIdRole:
        return note.voice.value_or(QString());
    case SecsRole:
        return note.secs.value_or(0);
    case DayTitleRole:
        // value() answers an empty string where m_days has no such row, instead of failing.
        return m_days.value(index.row());
    case TimeTextRole:
        return TimelineTexts::timeText(note.at, interfaceLocaleID(), Clock::current().zone());
    case SecondLineRole:
        return NoteRules::secondLine(note, m_languagePair);
    case OffersJoinRole:
        return NoteRules::offersJoin(note);
    case ScheduledTextRole:
        return note.kind == u"scheduled" ? scheduledText(note) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatTimeline::roleNames() const
{
    // Delegates reach the roles by these names, so a renamed entry must be renamed there too.
    return {
        { NoteIdRole, "noteId" },
        { MineRole, "mine" },
        { KindRole, "kind" },
        { TextRole, "text" },
        { OtherRole, "other" },
        { HasOtherRole, "hasOther" },
        { RoomUrlRole, "roomUrl" },
        { AtRole, "at" },
        { EditedRole, "edited" },
        { VoiceIdRole, "voiceId" },
        { SecsRole, "secs" },
        { DayTitleRole, "dayTitle" },
        { TimeTextRole, "timeText" },
        { SecondLineRole, "secondLine" },
        { OffersJoinRole, "offersJoin" },
        { ScheduledTextRole, "scheduledText" },
    };
}

} // namespace kirun

#include "moc_ChatTimeline.cpp"
