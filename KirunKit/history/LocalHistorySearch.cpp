// The local search of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/TextFold.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace kirun {

using history::Statement;
using history::storedText;

namespace {

bool containsAll(const QString& text, const QStringList& foldedWords)
{
    const QString folded = foldForSearch(text);
    return std::all_of(foldedWords.cbegin(), foldedWords.cend(),
        [&](const QString& word) { return !word.isEmpty() && folded.contains(word); });
}

} // namespace

QHash<QString, QString> LocalHistory::partnerNames(const QStringList& personIDs) const
{
    QHash<QString, QString> names;
    QSqlQuery* query = statement(Statement::PartnerNames);
    if (!query || personIDs.isEmpty())
        return names;
    // One lookup for all hits: the ids go in as one bound JSON array.
    query->bindValue(
        0, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(personIDs)).toJson(QJsonDocument::Compact)));
    if (query->exec()) {
        while (query->next()) {
            const QString id = query->value(0).toString();
            if (!names.contains(id))
                names.insert(id, query->value(1).toString());
        }
    }
    query->finish();
    return names;
}

QList<HistoryHit> LocalHistory::search(const QString& query, int limit) const
{
    const QStringList words = searchWords(query);
    if (words.isEmpty() || limit <= 0)
        return {};
    // The store is asked for the longest word only (the most selective);
    // every word is then checked here with the same fold.
    const QString* longest = &words.constFirst();
    qsizetype longestLength = graphemeCount(*longest);
    for (const QString& word : words) {
        if (const qsizetype length = graphemeCount(word); length > longestLength) {
            longest = &word;
            longestLength = length;
        }
    }
    QStringList folded;
    for (const QString& word : words)
        folded.append(foldForSearch(word));

    QList<HistoryHit> hits;
    if (QSqlQuery* notes = statement(Statement::SearchNotes)) {
        notes->bindValue(0, storedText(*longest));
        notes->bindValue(1, storedText(*longest));
        notes->bindValue(2, limit);
        if (notes->exec()) {
            while (notes->next()) {
                LocalNote note = history::noteFromRow(*notes);
                const QString other = note.other.value_or(QString());
                const bool inText = containsAll(note.text, folded);
                if (!inText && !containsAll(other, folded))
                    continue;
                const QString personID = notes->value(11).toString();
                HistoryHit hit;
                hit.id = u"n:" % note.id;
                hit.place = HistoryHit::NotePlace { personID };
                hit.mine = note.mine;
                // Someone else's note found through its translation shows the
                // translation.
                hit.text = (!note.mine && !other.isEmpty() && !inText) ? other : note.text;
                hit.at = note.at;
                hit.who = personID; // resolved to a name below
                hits.append(std::move(hit));
            }
        }
        notes->finish();
        QStringList people;
        for (const HistoryHit& hit : std::as_const(hits))
            people.append(hit.who);
        people.removeDuplicates();
        const QHash<QString, QString> names = partnerNames(people);
        for (HistoryHit& hit : hits)
            hit.who = names.value(hit.who);
    }

    if (QSqlQuery* lines = statement(Statement::SearchLines)) {
        lines->bindValue(0, storedText(*longest));
        lines->bindValue(1, limit);
        if (lines->exec()) {
            while (lines->next()) {
                // A line whose call is gone is never a hit.
                if (lines->value(4).isNull())
                    continue;
                const QString text = lines->value(2).toString();
                if (!containsAll(text, folded))
                    continue;
                const QUuid lineID = QUuid::fromString(lines->value(0).toString());
                HistoryHit hit;
                hit.id = u"l:" % lineID.toString(QUuid::WithoutBraces).toUpper();
                hit.place = HistoryHit::CallPlace { QUuid::fromString(lines->value(4).toString()), lineID };
                hit.who = lines->value(5).toString();
                hit.mine = lines->value(1).toBool();
                hit.text = text;
                hit.at = history::fromStoredTime(lines->value(3));
                hits.append(std::move(hit));
            }
        }
        lines->finish();
    }

    // Newest first; hits of the same moment keep notes before lines.
    std::stable_sort(hits.begin(), hits.end(), [](const HistoryHit& a, const HistoryHit& b) { return a.at > b.at; });
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}

} // namespace kirun
