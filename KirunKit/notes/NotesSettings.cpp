/*
 * Turns a setting's name into a flat QSettings key by escaping the characters QSettings treats
 * specially.
 */
#include "KirunKit/notes/NotesSettings.h"

using namespace Qt::StringLiterals;

namespace kirun {

QString notesSettingsKey(const QString& name)
{
    QString key = name;
    // The percent sign must go first, or the escapes added after it would be escaped again: "a/b%"
    // becomes "a%2Fb%25", not "a%252Fb%25".
    key.replace(u'%', u"%25"_s).replace(u'/', u"%2F"_s).replace(u'\\', u"%5C"_s);
    return key;
}

} // namespace kirun
