/*
 * Matches queries against one prepared text per contact. Row numbers are positions in the list
 * last given to reset, so the owner must call it whenever that list changes.
 */
#include "KirunKit/linkedin/LinkedInSearch.h"

#include "KirunKit/api/TextCase.h"

#include <algorithm>

namespace kirun {

QStringList linkedInSearchWords(const QString& query)
{
    return lowerCased(query).split(u' ', Qt::SkipEmptyParts);
}

void LinkedInSearch::reset(const QList<LinkedInContact>& contacts)
{
    m_texts.clear();
    m_texts.reserve(contacts.size());
    for (const LinkedInContact& c : contacts) {
        m_texts.append(lowerCased(QStringList { c.firstName, c.lastName, c.company, c.position, c.email }.join(u' '))
                           .normalized(QString::NormalizationForm_C));
    }
}

QList<qsizetype> LinkedInSearch::rowsMatching(const QStringList& words) const
{
    QStringList composed;
    composed.reserve(words.size());
    // Both sides are composed, so "é" typed as a letter plus an accent finds the single character.
    for (const QString& word : words)
        composed.append(word.normalized(QString::NormalizationForm_C));
    QList<qsizetype> rows;
    for (qsizetype row = 0; row < m_texts.size(); ++row) {
        const QString& text = m_texts.at(row);
        // all_of is true for no words, so each row matches then; an empty word in the list matches
        // none.
        const bool all = std::all_of(composed.cbegin(), composed.cend(),
            [&text](const QString& word) { return !word.isEmpty() && text.contains(word); });
        if (all)
            rows.append(row);
    }
    return rows;
}

} // namespace kirun
