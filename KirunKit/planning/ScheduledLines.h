#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Rooms.h"

#include <QObject>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// What the confirmation in a conversation says after a call was planned
// from it. Unlike the calls section's confirmation, it names the other
// person's time only when their clock reads differently from the user's,
// and a link without an invitation text from the service gets the fixed
// line, with a start or without.
struct ScheduledLines
{
    QString title; // "Call scheduled", or "Link is ready" without a start
    QString dateLine; // the name and the long start; empty without a start
    QString theirTime; // "their time 9:00 AM, New York"; empty when not shown
    QString nameLine; // without a start: the person's name alone
    bool plannerNote = false; // the partner has an account
    QString note;
    QString noKirunLine; // the partner without an account, named
    QString textLanguage; // "Text language: French"; empty when unnamed
    QString invitation;
    QString linkText;
    bool canShare = false; // the link is a web address to hand on
    bool reminder = false; // the link has a start
    bool joinable = false; // a link to talk now

    // `zone` is the device's; `systemLocaleID` names the language of the
    // invitation (the system's, not the interface's).
    static ScheduledLines make(const RoomLink& link, const std::optional<Person>& person,
        const std::optional<QString>& theirZone, const QTimeZone& zone, const QString& localeID,
        const QString& systemLocaleID);
};

// "Copied" for 1.5 s after each copy; a second copy does not make the first
// one last longer (every copy ends its own 1.5 s).
class CopiedFlag : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
public:
    static constexpr int shownMs = 1500;

    using QObject::QObject;
    bool copied() const { return m_copied; }
    Q_INVOKABLE void markCopied();

Q_SIGNALS:
    void copiedChanged();

private:
    void setCopied(bool copied);
    bool m_copied = false;
};

} // namespace kirun
