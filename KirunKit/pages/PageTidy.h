#pragma once

#include "KirunKit/api/Pages.h"

#include <QRegularExpression>
#include <QString>

namespace kirun::pages {

// Whether a work title is a bare web address someone pasted into the title
// field: an optional "http(s)://", dot-separated labels of ASCII letters,
// digits and hyphens, a top-level label of at least two letters and an
// optional path without white space. "White space" is Unicode's (a no-break
// space ends the path), matched against the whole title, case-sensitive.
const QRegularExpression& linkPattern();

// A typed link as it is saved: trimmed; empty stays empty; "https://" in any
// letter case is kept as typed, "http://" in any letter case becomes
// "https://", anything else gets "https://" in front (another scheme too).
QString normalizeLink(const QString& text);

// A work whose link is blank and whose title is a bare address (linkPattern)
// gets the trimmed title as its link and an empty title; others unchanged.
PageWork tidyWork(PageWork work);

// The copy of a page that a save sends: texts trimmed, empty tags and links
// dropped, links normalised, works tidied (none dropped); a company page's
// name is never absent.
MyPage tidyPage(MyPage page);

// Trimmed of white space and line breaks at both ends.
QString trimmed(const QString& text);

// What a translation map says: pending (with the count of pending
// languages) beats failed (with its count); a non-empty map with neither is
// ready; an empty one says nothing.
struct Translation
{
    enum class State { Pending, Failed, None, Ready };
    State state = State::None;
    int count = 0;

    friend bool operator==(const Translation&, const Translation&) = default;
};
Translation translationOf(const QMap<QString, QString>& translations);

} // namespace kirun::pages
