#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QDBusArgument;

namespace kirun::platform {

// One entry of a file chooser's type list: its name as the person reads it
// ("Images") and the name patterns it admits ("*.png", "*.jpg").
struct FileFilter
{
    QString name;
    QStringList patterns;

    bool operator==(const FileFilter&) const = default;
};

// The pictures this Qt can read ("Images": "*.png", "*.jpg", …), from the
// formats QImageReader knows, so a picked picture can always be opened.
FileFilter imageFileFilter();

// On the portal's wire a filter is (name, [(0, glob) …]): "a(sa(us))".
void registerFileFilterTypes();
QDBusArgument& operator<<(QDBusArgument& argument, const FileFilter& filter);
const QDBusArgument& operator>>(const QDBusArgument& argument, FileFilter& filter);

} // namespace kirun::platform

Q_DECLARE_METATYPE(kirun::platform::FileFilter)
