#include "platform/SaveWhole.h"

#include <QSaveFile>

namespace kirun::platform {

std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Never written in place: a file the person had stays as it was when
    // the new one cannot be written whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace kirun::platform
