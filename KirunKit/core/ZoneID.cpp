#include "KirunKit/core/ZoneID.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// The longest id the tz database has is 32 characters; this leaves room
// for new ones without reading a page of text as a name.
constexpr qsizetype longestID = 100;

// The folders Qt's zone reader looks in, in its order.
const QStringList& zoneFolders()
{
    static const QStringList folders { u"/usr/share/zoneinfo/"_s, u"/usr/lib/zoneinfo/"_s };
    return folders;
}

// Every zone and link name of the system's tz database, from its compact
// source ("Z Europe/Berlin …", "L Asia/Kolkata Asia/Calcutta"); the zone
// list Qt offers holds only the canonical zones of zone.tab.
QSet<QString> readZoneNames()
{
    QSet<QString> names;
    for (const QString& folder : zoneFolders()) {
        QFile source(folder + u"tzdata.zi"_s);
        // Only a plain file: the folder is the system's, but it is read
        // before any id is trusted.
        if (!QFileInfo(source.fileName()).isFile() || !source.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!source.atEnd()) {
            const QByteArray line = source.readLine().trimmed();
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() >= 2 && fields.first() == "Z")
                names.insert(QString::fromLatin1(fields.at(1)));
            else if (fields.size() >= 3 && fields.first() == "L")
                names.insert(QString::fromLatin1(fields.at(2)));
        }
        if (!names.isEmpty())
            break;
    }
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        names.insert(QString::fromLatin1(id));
    return names;
}

bool haveSourceList()
{
    static const bool have = [] {
        for (const QString& folder : zoneFolders()) {
            if (QFileInfo(folder + u"tzdata.zi"_s).isFile())
                return true;
        }
        return false;
    }();
    return have;
}

// Without the compact source, a plain zone file under the folder counts:
// looked at, never opened, so a FIFO or device is still refused.
bool hasZoneFile(QStringView id)
{
    for (const QString& folder : zoneFolders()) {
        if (QFileInfo(folder + id.toString()).isFile())
            return true;
    }
    return false;
}

bool segmentAllowed(QStringView segment)
{
    if (segment.isEmpty() || segment == u"." || segment == u"..")
        return false;
    return std::all_of(segment.begin(), segment.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'+' || u == u'-';
    });
}

} // namespace

bool isZoneIDShaped(QStringView id)
{
    if (id.isEmpty() || id.size() > longestID)
        return false;
    // The split keeps empty parts, so a leading, trailing or doubled "/" is
    // an empty segment; ":" is no allowed character at all.
    const QList<QStringView> segments = id.split(u'/');
    return std::all_of(segments.begin(), segments.end(), segmentAllowed);
}

bool isKnownZoneID(QStringView id)
{
    if (!isZoneIDShaped(id))
        return false;
    static const QSet<QString> names = readZoneNames();
    if (names.contains(id.toString()))
        return true;
    return !haveSourceList() && hasZoneFile(id);
}

std::optional<QTimeZone> zoneNamed(QStringView id)
{
    if (!isKnownZoneID(id))
        return std::nullopt;
    QTimeZone zone(id.toLatin1());
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

} // namespace kirun
