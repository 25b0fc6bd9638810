// The local search of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/TextFold.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace kirun {

using history::HistoryConnection;
using history::Statement;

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

// A note that holds the word, and its conversation.
struct NoteRow
{
    LocalNote note;
    QString personID;
};

// A transcript line that holds the word; no call id when its call is gone.
struct LineRow
{
    QString lineID;
    bool isMe = false;
    QString text;
    qint64 at = 0;
    std::optional<QString> callID;
    QString partnerName;
};

NoteRow noteRow(const HistoryConnection::Query& row)
{
    return { history::noteFromRow(row), row.text(11) };
}

LineRow lineRow(const HistoryConnection::Query& row)
{
    return { row.text(0), row.flag(1), row.text(2), row.integer(3),
        row.isNull(4) ? std::nullopt : std::optional<QString>(row.text(4)), row.text(5) };
}

} // namespace

QHash<QString, QString> LocalHistory::partnerNames(const QStringList& personIDs) const
{
    QHash<QString, QString> names;
    if (personIDs.isEmpty())
        return names;
    // One lookup for all hits: the ids go in as one bound JSON array.
    auto query = m_connection->query(
        Statement::PartnerNames, QJsonDocument(QJsonArray::fromStringList(personIDs)).toJson(QJsonDocument::Compact));
    while (query.next()) {
        const QString id = query.text(0);
        if (!names.contains(id))
            names.insert(id, query.text(1));
    }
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
    const QString& word = *longest;
    // The rows of one kind: read plainly for a short word; else from the
    // newest, then through the index when those do not fill the page.
    const auto candidates = [&](auto read, Statement plain, Statement recent, Statement viaIndex, auto... words) {
        QList<decltype(read(std::declval<const HistoryConnection::Query&>()))> rows;
        const auto fetch = [&](HistoryConnection::Query query) {
            rows.clear();
            while (query.next())
                rows.append(read(query));
        };
        if (!indexed) {
            fetch(m_connection->query(plain, words..., limit));
            return rows;
        }
        fetch(m_connection->query(recent, recentWindow - 1, words..., limit));
        if (rows.size() < limit)
            fetch(m_connection->query(viaIndex, match, words..., limit));
        return rows;
    };

    QList<HistoryHit> hits;
    for (const NoteRow& row : candidates(noteRow, Statement::SearchNotes, Statement::SearchRecentNotes,
             Statement::SearchIndexedNotes, word, word)) {
        const LocalNote& note = row.note;
        const QString other = note.other.value_or(QString());
        const bool inText = containsAll(note.text, folded);
        if (!inText && !containsAll(other, folded))
            continue;
        HistoryHit hit;
        hit.id = u"n:" % note.id;
        hit.place = HistoryHit::NotePlace { row.personID };
        hit.mine = note.mine;
        // Someone else's note found through its translation shows the
        // translation.
        hit.text = (!note.mine && !other.isEmpty() && !inText) ? other : note.text;
        hit.at = note.at;
        hit.who = row.personID; // the conversation, named below
        hits.append(std::move(hit));
    }
    QStringList people;
    for (const HistoryHit& hit : std::as_const(hits))
        people.append(hit.who);
    people.removeDuplicates();
    const QHash<QString, QString> names = partnerNames(people);
    for (HistoryHit& hit : hits)
        hit.who = names.value(hit.who);

    for (const LineRow& row : candidates(
             lineRow, Statement::SearchLines, Statement::SearchRecentLines, Statement::SearchIndexedLines, word)) {
        // A line whose call is gone is never a hit.
        if (!row.callID)
            continue;
        if (!containsAll(row.text, folded))
            continue;
        const QUuid lineID = QUuid::fromString(row.lineID);
        HistoryHit hit;
        hit.id = u"l:" % lineID.toString(QUuid::WithoutBraces).toUpper();
        hit.place = HistoryHit::CallPlace { QUuid::fromString(*row.callID), lineID };
        hit.who = row.partnerName;
        hit.mine = row.isMe;
        hit.text = row.text;
        hit.at = history::fromStoredTime(row.at);
        hits.append(std::move(hit));
    }

    // Newest first; hits of the same moment keep notes before lines.
    std::stable_sort(hits.begin(), hits.end(), [](const HistoryHit& a, const HistoryHit& b) { return a.at > b.at; });
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}

} // namespace kirun
