/*
 * Prepares an empty, private file for a voice recording and returns its path, or nullopt as soon
 * as a step fails. The name is fixed, so a new draft replaces the previous one.
 */
#include "KirunKit/voice/DraftFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace kirun {

QString voiceDraftFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/voice-drafts");
}

std::optional<QString> prepareVoiceDraft()
{
    const QString folder = voiceDraftFolder();
    if (!QDir().mkpath(folder))
        return std::nullopt;
    const QFileInfo info(folder);
    // mkpath() also succeeds for a folder that already exists, so its kind and owner are checked
    // before its permissions change.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return std::nullopt;
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return std::nullopt;

    const QString path = folder + QStringLiteral("/voice-draft.m4a");
    // Whatever stands under the name goes (a link is removed, not followed).
    QFile::remove(path);
    QFile draft(path);
    // NewOnly fails if something still stands under the name, for instance because the removal did
    // not work.
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return std::nullopt;
    draft.close();
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return std::nullopt;
    return path;
}

} // namespace kirun
