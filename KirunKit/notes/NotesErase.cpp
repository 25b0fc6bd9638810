// What a deleted account leaves of its sealed notes on this device.
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/NotesSettings.h"
#include "KirunKit/notes/NotesSync.h"

#include <QFile>
#include <QSettings>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kirun {

QCoro::Task<> NotesSync::eraseAccount(QString account, std::shared_ptr<AccountKeyStore> store, LocalHistory* history)
{
    account = account.toLower();
    // Opened voice messages are no longer sealed; the history names them.
    if (history) {
        for (const auto& [chatKey, note] : history->allNotes()) {
            // Only a clip id names a file: the id came from outside.
            if (note.voice && note.voice->size() == 36 && !QUuid::fromString(*note.voice).isNull())
                QFile::remove(voiceFolder() + u'/' + note.voice->toLower() + u".m4a"_s);
        }
    }
    QSettings settings;
    settings.remove(notesSettingsKey(cursorKey(account)));
    settings.remove(notesSettingsKey(legacyCursorKey(account)));
    // The import flags of every key the account had.
    const QString flags = notesSettingsKey(u"notes-uploaded-"_s + account + u'-');
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        if (key.startsWith(flags))
            settings.remove(key);
    }
    settings.sync();
    // Last: the keyring may be locked; the rest is gone by then.
    co_await store->remove(account);
}

} // namespace kirun
