/*
 * Prepares the folders and the file of a store so that they are private to the user.
 * prepareAccountFolder() works from the base inwards and stops at the first failure.
 * prepareStoreFile() makes no folders, so it comes second. Both may be repeated on what already
 * exists.
 */
#include "KirunKit/history/HistoryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kirun::history {

namespace {

// A folder needs the execute bit to be entered.
constexpr QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner;

// Creates the folder (and missing parents, each private) or checks the one
// that is there.
bool makeFolder(const QString& path, bool enforcePrivate)
{
    const QFileInfo info(path);
    if (info.exists()) {
        if (!info.isDir())
            return false;
        // Base and parent folders that already exist keep their modes.
        return !enforcePrivate || QFile::setPermissions(path, privateFolder);
    }
    const QString parent = info.absolutePath();
    // The root is its own parent, which ends the recursion. For "/a/b/c" with only "/a" present,
    // "/a/b" is made first.
    if (parent != info.absoluteFilePath() && !QFileInfo::exists(parent) && !makeFolder(parent, false))
        return false;
    // Created with the mode at once, so there is no moment in which the
    // folder is open to others.
    return QDir().mkdir(path, privateFolder) || QFileInfo(path).isDir();
}

} // namespace

QString prepareAccountFolder(const QString& baseFolder, const QString& account)
{
    // An empty account would name the History folder itself.
    if (baseFolder.isEmpty() || account.isEmpty())
        return {};
    if (!makeFolder(baseFolder, false))
        return {};
    const QString history = QDir(baseFolder).filePath(QStringLiteral("History"));
    const QString accountFolder = QDir(history).filePath(account);
    if (!makeFolder(history, true) || !makeFolder(accountFolder, true))
        return {};
    return accountFolder;
}

bool prepareStoreFile(const QString& filePath)
{
    QFile file(filePath);
    if (!file.exists()) {
        // NewOnly fails if the file has appeared since the check.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFile))
            return false;
        file.close();
    }
    if (!QFileInfo(filePath).isFile() || !QFile::setPermissions(filePath, privateFile))
        return false;
    // SQLite's journal files hold store content too; either may be absent.
    for (const auto* suffix : { "-wal", "-shm" }) {
        const QString companion = filePath + QLatin1String(suffix);
        if (QFileInfo::exists(companion) && !QFile::setPermissions(companion, privateFile))
            return false;
    }
    return true;
}

} // namespace kirun::history
