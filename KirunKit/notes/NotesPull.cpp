// Pulling the sealed history into the local history.
#include "KirunKit/api/ChatKey.h"
#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/ServerDate.h"
#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WorkAway.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/notes/SealedRecord.h"
#include "KirunKit/notes/StrictBase64.h"

#include <QCoro/QCoroFuture>
#include <QLoggingCategory>
#include <QSettings>

#include <vector>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

Q_LOGGING_CATEGORY(notesPull, "kirun.notes.pull")

// An optional sign and ASCII digits within a signed 64-bit integer.
std::optional<qint64> decimal(const std::optional<QString>& text)
{
    // A missing or empty text gives none, which pull() takes as the last page.
    if (!text || text->isEmpty())
        return std::nullopt;
    const qsizetype start = (text->front() == u'+' || text->front() == u'-') ? 1 : 0;
    // A sign alone, such as "-", is not a number.
    if (start == text->size())
        return std::nullopt;
    // The digits are checked by hand because toLongLong would also accept spaces around the
    // number, so " 12" gives none here.
    for (qsizetype i = start; i < text->size(); ++i) {
        if (text->at(i) < u'0' || text->at(i) > u'9')
            return std::nullopt;
    }
    // Digits alone can still overflow: "9223372036854775808" is one past the largest qint64, so ok
    // stays false and the result is none.
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Runs on pull()'s worker thread. A box that is not strict base64, does not open with this key or
// holds no record gives none instead of raising, so one bad item cannot stop its page.
std::optional<SealedRecord> openRecord(const HistoryItem& item, const P256PrivateKey& key)
{
    const std::optional<QByteArray> box = decodeBase64Strict(QStringView(item.box));
    if (!box)
        return std::nullopt;
    try {
        return apiDecoder.decode<SealedRecord>(NoteBox::open(*box, key, NoteBox::noteLabel));
    } catch (const CryptoError&) {
        return std::nullopt;
    } catch (const std::exception&) { // not a record
        return std::nullopt;
    }
}

// Kinds such as "removed" and "cleared" pass through here too; apply() then needs just the id or
// the time of the result.
LocalNote noteOf(const SealedRecord& record, bool firstPull)
{
    LocalNote note;
    note.id = record.id;
    note.mine = record.mine;
    note.kind = record.kind;
    note.text = record.text.value_or(QString());
    note.other = record.other;
    note.roomUrl = record.roomUrl;
    // A date that does not parse falls back to the current time, so the note still gets a place in
    // the history.
    note.at = parseServerDate(record.at).value_or(Clock::current().now());
    // Own notes are never unread, and the first pull marks the whole past as read; otherwise a
    // newly set up device would show old messages as new.
    note.read = record.mine || firstPull;
    note.voice = record.voice;
    note.secs = record.secs;
    note.edited = record.edited.value_or(false);
    return note;
}

// The order of the tests matters: removals and clearings come before the edited flag is looked at,
// so such a record is never stored as a note.
void apply(const SealedRecord& record, const HistoryItem& item, LocalHistory& history, bool firstPull)
{
    const LocalNote note = noteOf(record, firstPull);
    std::optional<QString> pageID;
    // The page sealed inside the record wins over the one the service lists beside the box, which
    // serves only when the record names none.
    if (record.page)
        pageID = record.page->id;
    else if (item.page)
        pageID = item.page->id;
    const QString chatKey = ChatKey::make(item.personId, pageID);
    if (record.kind == u"removed")
        history.deleteNote(record.id);
    else if (record.kind == u"cleared")
        history.clearNotes(chatKey, note.at);
    else if (record.kind == u"deleted" || note.edited)
        history.upsertNote(note, chatKey);
    else if (chatKey != item.personId)
        history.moveNote(note, chatKey, item.personId);
    else
        history.insertNote(note, chatKey);
}

} // namespace

QCoro::Task<> NotesSync::pull(LocalHistory* history)
{
    followAccount();
    const std::optional<QString> account = this->account();
    // Without a ready key there is nothing to open the boxes with, so the pull ends quietly and
    // leaves the cursor alone.
    if (m_state != State::Ready || !m_key || !account || !history)
        co_return;
    // The epoch and the guarded pointer are compared after each suspension below: the account may
    // have changed or the history may have gone while this waited.
    const quint64 epoch = m_epoch;
    const QPointer<LocalHistory> store(history);
    const P256PrivateKey key = *m_key;

    co_await importLocalHistory(history, *account, key);
    if (!sameAccount(epoch) || !store)
        co_return;

    QSettings settings;
    const QString cursorName = notesSettingsKey(cursorKey(*account));
    bool counted = false;
    // A value that is missing or not a number leaves counted false, and the pull starts from 0.
    qint64 cursor = settings.value(cursorName).toLongLong(&counted);
    if (!counted)
        cursor = 0;
    // Decided once, before the cursor is written, so it holds for every page of this pull. With
    // just the legacy cursor present the history is read again from 0, but its notes are not
    // marked read as on a first pull.
    const bool firstPull = !counted && !settings.contains(notesSettingsKey(legacyCursorKey(*account)));

    qint64 after = cursor;
    auto request = Endpoints::notesHistory(after, true);
    while (true) {
        const HistoryPage page = co_await m_app.session().send(request, this);
        if (!sameAccount(epoch) || !store)
            co_return;
        // The boxes are opened on a worker thread (a key agreement each);
        // the page is filed here, in one transaction.
        const QList<HistoryItem> items = page.items;
        // The lambda owns copies of the items and the key, since it runs on another thread. It
        // adds one entry per item, opened or not, so records[i] belongs to items[i].
        auto open = [items, key] {
            std::vector<std::optional<SealedRecord>> opened;
            opened.reserve(size_t(items.size()));
            for (const HistoryItem& item : items)
                opened.push_back(openRecord(item, key));
            return opened;
        };
        const std::vector<std::optional<SealedRecord>> records = co_await runAway(std::move(open));
        if (!sameAccount(epoch) || !store)
            co_return;
        // The highest seq of the page wins whatever the order: from cursor 40, items 42 and 41
        // give 42. Items that did not open count too, so they are not asked for again.
        qint64 pageCursor = cursor;
        LocalHistory::Batch batch(*store);
        for (qsizetype i = 0; i < items.size(); ++i) {
            pageCursor = std::max(pageCursor, items[i].seq);
            if (records[size_t(i)])
                apply(*records[size_t(i)], items[i], *store, firstPull);
        }
        // A page the store could not keep is asked for again next time.
        if (!batch.end())
            co_return;
        cursor = pageCursor;
        // Written only after the batch has ended well. If the app stops between the two, the page
        // is fetched again rather than skipped.
        settings.setValue(cursorName, cursor);
        settings.sync();
        const std::optional<qint64> next = decimal(page.next);
        if (!next)
            co_return;
        // A cursor that does not move on would ask for the same page for
        // ever, and whoever awaits the pull (the people list) would never
        // finish: what came is kept, the rest waits for the next pull.
        if (*next <= after) {
            qCWarning(notesPull) << "the history's next page does not move on; the pull ends here";
            co_return;
        }
        after = *next;
        request = Endpoints::notesHistory(after, false);
    }
}

} // namespace kirun
