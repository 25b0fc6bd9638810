/*
 * Points the XDG base folders of the process at subfolders of one temporary directory, removed
 * together with the object.
 */
#include "IsolatedFolders.h"

#include <QDir>

namespace kirun::test {

IsolatedFolders::IsolatedFolders()
    : m_root(QDir::tempPath() + QStringLiteral("/kirun-test-XXXXXX"))
{
    // qFatal ends the process, so no test goes on to write into the user's own folders.
    if (!m_root.isValid())
        qFatal("cannot make the test's own folders: %s", qPrintable(m_root.errorString()));
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = { { "XDG_CONFIG_HOME", "config" }, { "XDG_DATA_HOME", "data" }, { "XDG_CACHE_HOME", "cache" } };
    for (const auto& [variable, folder] : folders) {
        const QString path = m_root.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
}

} // namespace kirun::test
