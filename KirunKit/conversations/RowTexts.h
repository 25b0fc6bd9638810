#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/history/LocalNote.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun::ConversationTexts {

// The time label of a conversation row. A moment on `now`'s day (in the
// zone) is the short clock time in the system's locale; any other day is the
// day and abbreviated month in the interface locale.
QString rowTimeText(const QDateTime& moment, const QDateTime& now, const QString& systemLocaleID,
    const QString& interfaceLocaleID, const QTimeZone& zone = QTimeZone::systemTimeZone());

// The planned call a row marks: none for a guest or a conversation through a
// page; else, of the calls with this person (by account id) that have not
// ended by `now` (a call without a length lasts 30 minutes), the earliest
// start, ties going to the one earlier in the list.
std::optional<UpcomingCall> nextPlannedCall(
    const Person& person, const QList<UpcomingCall>& upcoming, const QDateTime& now);

// The planned-call mark's text: the short time for a call on `now`'s day,
// else day, abbreviated month and time, all in the interface locale.
QString plannedMarkLabel(const QDateTime& at, const QDateTime& now, const QString& localeID,
    const QTimeZone& zone = QTimeZone::systemTimeZone());

// The line under a row's name, from the chat's newest note (none for a
// guest, without a store or without notes: the last contact and the call
// minutes). Worded in the default table of the interface language.
QString conversationSubtitle(const Person& person, const std::optional<LocalNote>& newest, const QString& localeID,
    const QTimeZone& zone = QTimeZone::systemTimeZone());

// How long ago a message request came: "yesterday", "3 hours ago", in the
// locale; the largest whole unit, named where the locale has a name.
QString requestAge(const QDateTime& createdAt, const QDateTime& now, const QString& localeID);

} // namespace kirun::ConversationTexts
