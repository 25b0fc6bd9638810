#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/call/CallModel.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kirun::callscreen {

// The one-line note at the top of the live call screen. `failed` wins over
// `ok` when a view draws its dot.
struct StatusNote
{
    QString text;
    bool ok = false;
    bool failed = false;
    friend bool operator==(const StatusNote&, const StatusNote&) = default;
};

// The note for where the call stands. A failed call never shows the reason
// it carries: a refused microphone or one fixed sentence.
StatusNote statusNote(CallModel::PhaseKind phase, bool sameLanguage, bool ready, bool micDenied);

// The line under the partner's name: their language's own name (or a hint
// while nobody is known), then " · mm:ss" of the time since the call went
// live. Negative times count as zero; minutes are not capped.
QString subtitle(
    const std::optional<QString>& partnerLang, const std::optional<QDateTime>& liveSince, const QDateTime& now);

// "mm:ss" of whole seconds, zero below one second.
QString durationText(qint64 seconds);

// What the user hears: each other, or only the translation.
QString hearText(bool sameLanguage);

// The note on keeping the call's text, for a signed-in member who wants the
// text kept once the partner is there; it says whether the partner agreed.
struct KeepNote
{
    QString text;
    QString symbol;
    friend bool operator==(const KeepNote&, const KeepNote&) = default;
};
std::optional<KeepNote> keepNote(
    bool partnerJoined, bool isGuest, const std::optional<User>& user, bool keepsTranscript);

// The title and sentence of a call link that can no longer be used; the
// status is matched exactly, anything unknown reads as no such link.
struct LinkGoneTexts
{
    QString title;
    QString detail;
    friend bool operator==(const LinkGoneTexts&, const LinkGoneTexts&) = default;
};
LinkGoneTexts linkGoneTexts(const QString& status);

} // namespace kirun::callscreen
