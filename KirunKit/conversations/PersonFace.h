#pragma once

#include "KirunKit/api/People.h"

#include <QObject>
#include <QString>

namespace kirun {

// What the person pieces draw of one person: the title, the avatar, the
// space badge and the line under the title, worded in the interface
// language when made.
struct PersonFace
{
    Q_GADGET
    Q_PROPERTY(QString chatKey MEMBER chatKey)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool guest MEMBER guest)
    Q_PROPERTY(QString avatarName MEMBER avatarName)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(bool avatarSquare MEMBER avatarSquare)
    Q_PROPERTY(int badge MEMBER badge)
    Q_PROPERTY(QString badgeName MEMBER badgeName)
    Q_PROPERTY(QString subtitle MEMBER subtitle)

public:
    QString chatKey;
    QString title;
    QString name;
    bool guest = false;
    QString avatarName;
    QString avatarUrl;
    bool avatarSquare = false;
    int badge = -1; // SpaceBadgeKind::Kind, or -1 for none
    QString badgeName;
    QString subtitle;

    static PersonFace of(const Person& person, const QString& localeID);

    friend bool operator==(const PersonFace&, const PersonFace&) = default;
};

} // namespace kirun
