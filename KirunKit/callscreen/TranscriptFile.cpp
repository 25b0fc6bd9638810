/*
 * Saves an exported transcript through QSaveFile, which replaces the target only on commit, and
 * proposes a path for the save dialog.
 */
#include "KirunKit/callscreen/TranscriptFile.h"

#include "KirunKit/design/InterfaceLocale.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace kirun::callscreen {

std::optional<QString> writeTranscript(const QString& path, const QString& text)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // The order matters: commit comes last, after a full write. A short write counts as a failure
    // and leaves the target as it was.
    if (!path.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return std::nullopt;
    file.cancelWriting();
    return interfaceText(StringTable::summary, QT_TRANSLATE_NOOP("Summary", "The text could not be saved."));
}

QString proposedTranscriptPath(const QString& fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

} // namespace kirun::callscreen
