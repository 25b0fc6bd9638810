#pragma once

#include "KirunKit/api/LinkedIn.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kirun {

// The words of a search query: lower-cased with the full Unicode mapping,
// split at spaces (U+0020) only, empty words dropped. A tab or a line break
// stays inside its word.
QStringList linkedInSearchWords(const QString& query);

// The contacts' search texts, folded once when the list changes, so a
// keystroke only compares. It answers as LinkedInContact::matches does.
class LinkedInSearch
{
public:
    void reset(const QList<LinkedInContact>& contacts);
    // The rows whose text holds every word, in list order; every row for no words.
    QList<qsizetype> rowsMatching(const QStringList& words) const;

private:
    QStringList m_texts; // "first last company position email", lower-cased, composed
};

} // namespace kirun
