// The local search of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/TextFold.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlRecord>

#include <algorithm>

namespace kirun {

using history::Statement;
using history::storedText;

namespace {

// How many of the newest notes (or lines) are read before the trigram index
// is asked: enough that a common word fills a page from them.
constexpr int recentWindow = 1000;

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

    // A word the trigram index can look up (three characters or more) is
    // first looked for among the newest notes; only when they do not fill
    // the page does the index give every note that holds it. Both ways give
    // the same page as reading the whole history newest first.
    const QString foldedLongest = foldForSearch(*longest);
    const bool indexed = foldedLongest.toUcs4().size() >= 3;
    const QString match = u'"' % QString(foldedLongest).replace(u'"', QStringLiteral("\"\"")) % u'"';
    const QVariant word = storedText(*longest);
    const auto candidates = [&](Statement plain, Statement recent, Statement viaIndex, QVariantList words) {
        QList<QVariantList> rows;
        const auto fetch = [&](Statement which, const QVariantList& values) {
            rows.clear();
            QSqlQuery* q = statement(which);
            if (!q)
                return;
            for (qsizetype i = 0; i < values.size(); ++i)
                q->bindValue(int(i), values.at(i));
            if (q->exec()) {
                while (q->next()) {
                    QVariantList row;
                    const int columns = q->record().count();
                    for (int c = 0; c < columns; ++c)
                        row.append(q->value(c));
                    rows.append(std::move(row));
                }
            }
            q->finish();
        };
        if (!indexed) {
            fetch(plain, words + QVariantList { limit });
            return rows;
        }
        fetch(recent, QVariantList { recentWindow - 1 } + words + QVariantList { limit });
        if (rows.size() < limit)
            fetch(viaIndex, QVariantList { match } + words + QVariantList { limit });
        return rows;
    };

    QList<HistoryHit> hits;
    for (const QVariantList& row : candidates(
             Statement::SearchNotes, Statement::SearchRecentNotes, Statement::SearchIndexedNotes, { word, word })) {
        LocalNote note = history::noteFromValues(row);
        const QString other = note.other.value_or(QString());
        const bool inText = containsAll(note.text, folded);
        if (!inText && !containsAll(other, folded))
            continue;
        HistoryHit hit;
        hit.id = u"n:" % note.id;
        hit.place = HistoryHit::NotePlace { row.at(11).toString() };
        hit.mine = note.mine;
        // Someone else's note found through its translation shows the
        // translation.
        hit.text = (!note.mine && !other.isEmpty() && !inText) ? other : note.text;
        hit.at = note.at;
        hit.who = row.at(11).toString(); // the conversation, named below
        hits.append(std::move(hit));
    }
    QStringList people;
    for (const HistoryHit& hit : std::as_const(hits))
        people.append(hit.who);
    people.removeDuplicates();
    const QHash<QString, QString> names = partnerNames(people);
    for (HistoryHit& hit : hits)
        hit.who = names.value(hit.who);

    for (const QVariantList& row :
        candidates(Statement::SearchLines, Statement::SearchRecentLines, Statement::SearchIndexedLines, { word })) {
        // A line whose call is gone is never a hit.
        if (row.at(4).isNull())
            continue;
        const QString text = row.at(2).toString();
        if (!containsAll(text, folded))
            continue;
        const QUuid lineID = QUuid::fromString(row.at(0).toString());
        HistoryHit hit;
        hit.id = u"l:" % lineID.toString(QUuid::WithoutBraces).toUpper();
        hit.place = HistoryHit::CallPlace { QUuid::fromString(row.at(4).toString()), lineID };
        hit.who = row.at(5).toString();
        hit.mine = row.at(1).toBool();
        hit.text = text;
        hit.at = history::fromStoredTime(row.at(3));
        hits.append(std::move(hit));
    }

    // Newest first; hits of the same moment keep notes before lines.
    std::stable_sort(hits.begin(), hits.end(), [](const HistoryHit& a, const HistoryHit& b) { return a.at > b.at; });
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}

} // namespace kirun
