#include "KirunKit/history/LocalHistory.h"

#include "KirunKit/history/HistoryFolder.h"
#include "KirunKit/history/HistorySchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QSqlError>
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

int connectionSerial = 0;

} // namespace

LocalHistory::LocalHistory(QString filePath, QString connectionName)
    : m_filePath(std::move(filePath))
    , m_connectionName(std::move(connectionName))
{ }

LocalHistory::~LocalHistory()
{
    for (auto& query : m_statements)
        query.reset();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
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
    if (const auto found = stores.constFind(key); found != stores.constEnd() && !found->isNull())
        return found->data();

    std::unique_ptr<LocalHistory> opened = open(folder.value_or(defaultBaseFolder()), accountText);
    if (!opened)
        return nullptr;
    // Lives until the application object goes, like every open store.
    opened->setParent(QCoreApplication::instance());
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

    const QString connection = QStringLiteral("kirun-history-%1").arg(++connectionSerial);
    std::unique_ptr<LocalHistory> store(new LocalHistory(filePath, connection));
    store->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    store->m_db.setDatabaseName(filePath);
    if (!store->m_db.open())
        return nullptr;
    if (!history::configureConnection(store->m_db).isEmpty() || !history::migrate(store->m_db).isEmpty())
        return nullptr;
    return store;
}

void LocalHistory::save()
{
    ++m_revision;
    emit revisionChanged();
}

QSqlQuery* LocalHistory::statement(history::Statement which) const
{
    auto& slot = m_statements[std::size_t(which)];
    if (!slot) {
        auto query = std::make_unique<QSqlQuery>(m_db);
        query->setForwardOnly(true);
        if (!query->prepare(QString::fromUtf8(history::statementSql[std::size_t(which)])))
            return nullptr;
        slot = std::move(query);
    }
    return slot.get();
}

bool LocalHistory::runWrite(history::Statement which, const QVariantList& values, int* changed)
{
    QSqlQuery* query = statement(which);
    if (!query)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        query->bindValue(int(i), values.at(i));
    const bool ok = query->exec();
    if (ok && changed)
        *changed = query->numRowsAffected();
    query->finish();
    return ok;
}

} // namespace kirun
