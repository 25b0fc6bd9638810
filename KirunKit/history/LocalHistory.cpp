/*
 * Opens the local history stores, hands them out and erases them, one store per base folder and
 * account. A lookup in the process-wide table comes first; on a miss the account folder, the store
 * file and the connection are prepared in that order, and a failure at one stage ends the attempt
 * with null. Erasing takes the entry out of the same table before the folder is removed, so both
 * paths must build their key in the same way. Observers learn of changes through the revision
 * counter.
 */
#include "KirunKit/history/LocalHistory.h"

#include "KirunKit/history/HistoryConnection.h"
#include "KirunKit/history/HistoryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QStandardPaths>

namespace kirun {

namespace {

// The open stores of this process by "<folder path>|<account>". Entries stay
// for the life of the process: signing in again as an account finds the
// same store. Only the main thread touches it.
QHash<QString, QPointer<LocalHistory>>& openStores()
{
    static QHash<QString, QPointer<LocalHistory>> stores;
    return stores;
}

} // namespace

LocalHistory::LocalHistory(QString filePath, std::unique_ptr<history::HistoryConnection> connection)
    : m_filePath(std::move(filePath))
    , m_connection(std::move(connection))
{ }

// Defined here because the header only forward-declares HistoryConnection, and the unique_ptr
// member needs the complete type to delete it.
LocalHistory::~LocalHistory() = default;

sqlite3* LocalHistory::sqliteHandle() const
{
    return m_connection->handle();
}

QString LocalHistory::defaultBaseFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

LocalHistory* LocalHistory::forAccount(const std::optional<QUuid>& account, const std::optional<QString>& folder)
{
    if (!account || account->isNull())
        return nullptr;
    const QString accountText = account->toString(QUuid::WithoutBraces).toLower();
    const QString key = folder.value_or(QString()) % u'|' % accountText;

    auto& stores = openStores();
    // The QPointer turns null once its store is destroyed, so such an entry counts as a miss and
    // the insert below replaces it.
    if (const auto found = stores.constFind(key); found != stores.constEnd() && !found->isNull())
        return found->data();

    std::unique_ptr<LocalHistory> opened = open(folder.value_or(defaultBaseFolder()), accountText);
    if (!opened)
        return nullptr;
    // Lives until the application object goes, like every open store.
    opened->setParent(QCoreApplication::instance());
    // The parent set above now owns the store; keeping it in the unique_ptr as well would delete
    // it on return.
    LocalHistory* store = opened.release();
    stores.insert(key, store);
    return store;
}

bool LocalHistory::eraseAccount(const QUuid& account, const std::optional<QString>& folder)
{
    if (account.isNull())
        return false;
    const QString accountText = account.toString(QUuid::WithoutBraces).toLower();
    // The open store goes first: its connection holds the file.
    if (const QPointer<LocalHistory> store = openStores().take(folder.value_or(QString()) % u'|' % accountText))
        delete store.data();
    QDir accountFolder(QDir(folder.value_or(defaultBaseFolder())).filePath(QStringLiteral("History/") + accountText));
    // An account that never had a folder counts as erased, so a repeated call succeeds too.
    if (!accountFolder.exists())
        return true;
    return accountFolder.removeRecursively();
}

std::unique_ptr<LocalHistory> LocalHistory::open(const QString& baseFolder, const QString& account)
{
    const QString accountFolder = history::prepareAccountFolder(baseFolder, account);
    if (accountFolder.isEmpty())
        return nullptr;
    const QString filePath = QDir(accountFolder).filePath(QStringLiteral("history.store"));
    if (!history::prepareStoreFile(filePath))
        return nullptr;

    auto connection = history::HistoryConnection::open(filePath);
    if (!connection)
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<LocalHistory>(new LocalHistory(filePath, std::move(connection)));
}

void LocalHistory::save()
{
    // Raised before the signal, so a slot that reads `revision` sees the new value.
    ++m_revision;
    Q_EMIT revisionChanged();
}

} // namespace kirun

#include "moc_LocalHistory.cpp"
