// Local search over notes and transcript lines, and the fold it rests on.
#include "HistoryFixture.h"
#include "KirunKit/history/TextFold.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// A word ends wherever a separator stands on its own, so "don't" gives "don" and "t". Signs that
// count as symbols, such as + and $, stay inside the word, which keeps "1+1" and "$20" whole.
// Empty pieces are dropped: a query of separators only gives an empty list, not a list of empty
// words.
TEST(SearchWords, SplitAtWhiteSpaceAndPunctuationButNotSymbols)
{
    // The last rows cover separators beyond ASCII (no-break space, line separator, guillemets) and
    // a combining accent, which has to stay with its letter even though punctuation follows at
    // once.
    const std::vector<std::pair<QString, QStringList>> cases = {
        { u"don't"_s, { u"don"_s, u"t"_s } },
        { u"e-mail"_s, { u"e"_s, u"mail"_s } },
        { u"1+1 $20"_s, { u"1+1"_s, u"$20"_s } },
        { u" , . ; "_s, {} },
        { u""_s, {} },
        { u"«Anna»\u00A0Berlin\u2028x"_s, { u"Anna"_s, u"Berlin"_s, u"x"_s } },
        { u"cafe\u0301!"_s, { u"cafe\u0301"_s } },
        { u"a_b(c)"_s, { u"a"_s, u"b"_s, u"c"_s } },
    };
    for (const auto& [query, words] : cases)
        EXPECT_EQ(searchWords(query), words) << query.toStdString();
}

TEST(SearchFold, IgnoresCaseAndMarks)
{
    // Each pair is a text and a word, both unfolded. The ß row needs one letter to become two, so
    // folded text can be longer than its source and positions in it can't be carried back. The
    // third row sets a separate combining accent against a precomposed É.
    const std::vector<std::pair<QString, QString>> contained = {
        { u"Café au lait"_s, u"cafe"_s },
        { u"CAFÉ"_s, u"Cafe"_s },
        { u"cafe\u0301"_s, u"CAFÉ"_s },
        { u"Straße"_s, u"STRASSE"_s },
        { u"Ελλάδα"_s, u"ελλαδα"_s },
    };
    // Only the word is folded by the caller; foldedContains takes the text as it stands.
    for (const auto& [text, word] : contained)
        EXPECT_TRUE(foldedContains(text, foldForSearch(word))) << text.toStdString() << " / " << word.toStdString();
    EXPECT_FALSE(foldedContains(u"Cafe"_s, foldForSearch(u"Cafes"_s)));
    // QString::contains answers true for an empty string, so this case has to be ruled out
    // explicitly, or a blank word would match every text.
    EXPECT_FALSE(foldedContains(u"anything"_s, QString())) << "an empty word is never contained";
}

// Node's Intl.Segmenter and Unicode regexes are an independent reading of
// the same rules: grapheme counts and word splitting must agree with them.
TEST(SearchWords, AgreeWithAnIndependentImplementation)
{
    // These samples separate graphemes from code points: a family joined from several emoji counts
    // as one, and the two flags followed by x count as three. The Japanese sample splits at its
    // own comma and full stop, into two words.
    const QStringList samples = { u"don't stop"_s, u"👨‍👩‍👧‍👦 fam-ily"_s, u"«Tür» … „Zu“"_s,
        u"e\u0301t\u00E9 1+1=2 $20"_s, u"日本語、テスト。"_s, u"🇩🇪🇫🇷x"_s };
    QProcess node;
    // The script reads all of standard input before it answers. It treats a cluster as a separator
    // only when that is a single code point, so punctuation carrying a combining mark stays part
    // of the word.
    node.start(u"node"_s, { u"-e"_s, uR"js(
const input = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const seg = new Intl.Segmenter('en', { granularity: 'grapheme' });
const sep = /^[\p{White_Space}\p{Pc}\p{Pd}\p{Ps}\p{Pe}\p{Pi}\p{Pf}\p{Po}]$/u;
const out = input.map(s => {
  const clusters = [...seg.segment(s)].map(x => x.segment);
  const words = []; let cur = '';
  for (const c of clusters) {
    if ([...c].length === 1 && sep.test(c)) { if (cur) words.push(cur); cur = ''; } else cur += c;
  }
  if (cur) words.push(cur);
  return { words, count: clusters.length };
});
process.stdout.write(JSON.stringify(out));
)js"_s });
    ASSERT_TRUE(node.waitForStarted());
    node.write(QJsonDocument(QJsonArray::fromStringList(samples)).toJson());
    // Node waits for the end of its input, so without this close it would not finish and the wait
    // below would run into its limit.
    node.closeWriteChannel();
    ASSERT_TRUE(node.waitForFinished(20000));
    const QJsonArray expected = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    // Output that isn't JSON parses to an empty array. Stopping here shows Node's own error text
    // instead of a mismatch for every sample.
    ASSERT_EQ(expected.size(), samples.size()) << node.readAllStandardError().toStdString();
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const QJsonObject want = expected.at(i).toObject();
        EXPECT_EQ(searchWords(samples.at(i)), want.value(u"words").toVariant().toStringList())
            << samples.at(i).toStdString();
        EXPECT_EQ(graphemeCount(samples.at(i)), want.value(u"count").toInt()) << samples.at(i).toStdString();
    }
}

class LocalHistorySearch : public HistoryFixture
{
protected:
    LocalHistory* history = nullptr;
    // GoogleTest makes a new fixture object for each test and calls this before the body, so the
    // pointer is never carried over from one test to the next.
    void SetUp() override { history = store(); }

    // The minute sets the note's time and so its place among the hits; a higher minute is newer.
    // The optional text is stored as the note's translation.
    void addNote(const QString& id, const QString& person, int minute, const QString& text,
        std::optional<QString> other = std::nullopt, bool mine = false)
    {
        LocalNote n = note(id, minute, mine);
        n.text = text;
        n.other = std::move(other);
        // ASSERT leaves only this helper, not the test that called it, and it compiles here
        // because the helper returns void.
        ASSERT_TRUE(history->insertNote(n, person));
    }

    // The ids keep the order of the search, so comparing lists checks the ranking as well as the
    // matches.
    QStringList hitIds(const QString& query, int limit = 50)
    {
        QStringList list;
        for (const HistoryHit& hit : history->search(query, limit))
            list.append(hit.id);
        return list;
    }
};

TEST_F(LocalHistorySearch, FindsNotesWithEveryWordInOneField)
{
    addNote(u"both"_s, u"p"_s, 1, u"Anna lives in Berlin"_s);
    // Both words are present here, but one is in the text and the other in the translation, so
    // "Anna Berlin" must not find this note.
    addNote(u"split"_s, u"p"_s, 2, u"Anna"_s, u"Berlin"_s);
    addNote(u"cafe"_s, u"p"_s, 3, u"Meet at the CAFÉ"_s);
    addNote(u"cafe2"_s, u"p"_s, 4, u"le café"_s);

    // Word order and punctuation in the query don't matter. "%" is punctuation and leaves no word
    // to look for; it must not act as a wildcard that matches every note. The two café notes come
    // back newest first.
    const std::vector<std::pair<QString, QStringList>> cases = {
        { u"Anna Berlin"_s, { u"n:both"_s } },
        { u"Cafe"_s, { u"n:cafe2"_s, u"n:cafe"_s } },
        { u"  , . ;  "_s, {} },
        { u""_s, {} },
        { u"berlin, anna!"_s, { u"n:both"_s } },
        { u"%"_s, {} },
        { u"nowhere"_s, {} },
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(hitIds(query), expected) << query.toStdString();
    EXPECT_TRUE(hitIds(u"Anna"_s, 0).isEmpty()) << "limit 0";
}

TEST_F(LocalHistorySearch, ShowsTheTranslationOfAnotherPersonsNote)
{
    addNote(u"theirs"_s, u"p"_s, 1, u"Hallo Welt"_s, u"Hello world"_s);
    addNote(u"mine"_s, u"p"_s, 2, u"Guten Tag"_s, u"Good day"_s, true);
    // Both fields of this note hold the word, which shows that its own text is preferred over the
    // translation.
    addNote(u"bothfields"_s, u"p"_s, 3, u"world news"_s, u"world"_s);

    const auto hits = history->search(u"world"_s, 10);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits.at(0).text, u"world news"_s) << "the note's own text holds the words";
    EXPECT_EQ(hits.at(1).text, u"Hello world"_s) << "found through the translation";
    // "good" occurs only in the translation, so that field is searched for own notes too, although
    // the hit displays the original.
    const auto mine = history->search(u"good"_s, 10);
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine.constFirst().text, u"Guten Tag"_s) << "own notes show what was written";
    EXPECT_TRUE(mine.constFirst().mine);
}

TEST_F(LocalHistorySearch, NamesAndPlacesHits)
{
    const QUuid callID = QUuid::createUuid();
    const QUuid mineLine = QUuid::createUuid();
    SavedCall call(callID, u"room"_s, u"p"_s, u"Ana"_s, std::nullopt, at(1), 60,
        { SavedLine { QUuid::createUuid(), false, u"Ana"_s, u"ciao berlin"_s, at(2) },
            SavedLine { mineLine, true, u"Me"_s, u"hello Berlin"_s, at(3) } });
    ASSERT_TRUE(history->saveCall(call));
    addNote(u"known"_s, u"p"_s, 4, u"Berlin again"_s);
    // This key differs from the call's partner "p", so no name can be looked up for the note.
    addNote(u"page"_s, u"p#page1"_s, 5, u"Berlin by page"_s);
    // The row is written directly with a NULL call, since a line saved through saveCall belongs to
    // one. Its text matches, so only the lack of a call can keep it out of the hits.
    ASSERT_TRUE(execSql(history,
        "INSERT INTO lines (line_id, call, text, text_key, at) "
        "VALUES ('11111111-1111-1111-1111-111111111111', NULL, 'berlin', 'berlin', 0)"));

    const auto hits = history->search(u"berlin"_s, 10);
    ASSERT_EQ(hits.size(), 4) << "the line without a call is skipped";
    EXPECT_EQ(hits.at(0).id, u"n:page"_s);
    EXPECT_EQ(hits.at(0).who, u""_s) << "no call with that key";
    EXPECT_EQ(hits.at(0).place, HistoryHit::Place(HistoryHit::NotePlace { u"p#page1"_s }));
    EXPECT_EQ(hits.at(1).who, u"Ana"_s);
    // QUuid prints lower case, while the hit carries the line's id in upper case and without
    // braces.
    EXPECT_EQ(hits.at(2).id, u"l:"_s + mineLine.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(hits.at(2).place, HistoryHit::Place(HistoryHit::CallPlace { callID, mineLine }));
    EXPECT_TRUE(hits.at(2).mine);
    EXPECT_EQ(hits.at(2).who, u"Ana"_s) << "the partner, also on the user's own lines";
}

TEST_F(LocalHistorySearch, OrdersNewestFirstWithNotesBeforeLinesAtTheSameMoment)
{
    // The call starts at minute 1 but its line is from minute 5. The line's own time decides its
    // place, which makes it tie with the note below.
    SavedCall call(QUuid::createUuid(), u"room"_s, u"p"_s, u"Ana"_s, std::nullopt, at(1), 60,
        { SavedLine { QUuid::createUuid(), false, u"Ana"_s, u"tie word"_s, at(5) } });
    ASSERT_TRUE(history->saveCall(call));
    addNote(u"tie"_s, u"p"_s, 5, u"tie word"_s);
    addNote(u"old"_s, u"p"_s, 1, u"old word"_s);
    addNote(u"new"_s, u"p"_s, 9, u"new word"_s);
    const QStringList ids = hitIds(u"word"_s);
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(ids.at(0), u"n:new"_s);
    EXPECT_EQ(ids.at(1), u"n:tie"_s);
    // The line's id is random, so only its prefix can be checked.
    EXPECT_TRUE(ids.at(2).startsWith(u"l:"));
    EXPECT_EQ(ids.at(3), u"n:old"_s);
    EXPECT_EQ(hitIds(u"word"_s, 2), ids.mid(0, 2)) << "cut to the limit";
}

TEST_F(LocalHistorySearch, FetchesByTheLongestWordWithinTheLimit)
{
    // Three newer notes hold "longer" only; the older one holds both words.
    addNote(u"older"_s, u"p"_s, 1, u"ab longer"_s);
    for (int i = 2; i <= 4; ++i)
        addNote(u"n"_s + QString::number(i), u"p"_s, i, u"longer"_s);
    // The limit applies to the fetch by "longer" (six graphemes against two), before the check for
    // "ab". The newest three all fail that check, and nothing is fetched to replace them; with a
    // limit of 4 the older note is reached.
    EXPECT_EQ(hitIds(u"ab longer"_s, 3), QStringList {}) << "only the newest three are fetched";
    EXPECT_EQ(hitIds(u"ab longer"_s, 4), QStringList { u"n:older"_s });
    // Equal lengths: the first word drives the fetch; the result is the same.
    addNote(u"abcd"_s, u"p"_s, 8, u"cd ab"_s);
    EXPECT_EQ(hitIds(u"ab cd"_s, 10), QStringList { u"n:abcd"_s });
}

// Beyond the window of newest notes that a search reads first, the trigram
// index must give exactly what reading the whole history would.
TEST_F(LocalHistorySearch, AgreesWithReadingTheWholeHistory)
{
    // The inserts share one outer transaction, so there is a single commit for 1500 notes. It
    // requires insertNote to work while a transaction is already open.
    ASSERT_TRUE(execSql(history, "BEGIN"));
    for (int i = 0; i < 1500; ++i) {
        QString text = u"note number %1"_s.arg(i);
        if (i % 3 == 0)
            text += u" Común"_s;
        // Only the 70 oldest notes get this word in their text, far behind the newest ones.
        if (i < 70)
            text += u" Rarísimo"_s;
        // Two letters are too short for a trigram, so this word can't be looked up in such an
        // index. It is in 30 notes: a limit of 5 cuts them, a limit of 50 doesn't.
        if (i % 50 == 7)
            text += u" zq"_s;
        LocalNote n;
        n.id = u"n%1"_s.arg(i);
        n.text = text;
        n.other = i % 5 == 0 ? std::optional<QString>(u"translated RARISIMO %1"_s.arg(i)) : std::nullopt;
        // Times one second apart leave no ties, so the expected order is unambiguous.
        n.at = at(0).addSecs(i);
        ASSERT_TRUE(history->insertNote(n, u"p%1"_s.arg(i % 10)));
    }
    ASSERT_TRUE(execSql(history, "COMMIT"));
    // Edits and deletions reach the index too.
    LocalNote edited = note(u"n1"_s, 0);
    edited.text = u"now rarísimo"_s;
    // This restores the note's original time; the helper's minute 0 would tie it with n0.
    edited.at = at(0).addSecs(1);
    ASSERT_TRUE(history->upsertNote(edited, u"p1"_s));
    // n3 held both "Común" and "Rarísimo", so an index entry left behind would show up in those
    // queries.
    ASSERT_TRUE(history->deleteNote(u"n3"_s));

    // The rule read plainly off the whole history: the newest `limit` notes
    // holding the longest word in either text, then those holding every word
    // in one of their texts.
    const auto expected = [&](const QString& query, int limit) {
        const QStringList words = searchWords(query);
        // Needs a query with at least one word, which holds for each query below.
        QString longest = words.constFirst();
        for (const QString& w : words) {
            // The strict comparison keeps the first of equally long words.
            if (graphemeCount(w) > graphemeCount(longest))
                longest = w;
        }
        const QString foldedLongest = foldForSearch(longest);
        QStringList folded;
        for (const QString& w : words)
            folded.append(foldForSearch(w));
        const auto holdsAll = [&](const QString& text) {
            return std::all_of(
                folded.cbegin(), folded.cend(), [&](const QString& w) { return foldedContains(text, w); });
        };
        auto all = history->allNotes();
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second.at > b.second.at; });
        QStringList ids;
        int fetched = 0;
        for (const auto& [person, n] : all) {
            const QString other = n.other.value_or(QString());
            // The counter covers notes holding the longest word, whether or not they pass the full
            // check. For "number 3" with limit 5, notes 1499 to 1495 use up the limit and none
            // contains a 3, so the result is empty.
            if (fetched == limit || !(foldedContains(n.text, foldedLongest) || foldedContains(other, foldedLongest)))
                continue;
            ++fetched;
            if (holdsAll(n.text) || holdsAll(other))
                ids.append(u"n:"_s + n.id);
        }
        return ids;
    };
    for (const QString& query :
        { u"comun"_s, u"RARISIMO"_s, u"rarisimo note"_s, u"zq"_s, u"number 14"_s, u"now rarisimo"_s, u"number 3"_s }) {
        // "now rarisimo" shows why the limits vary. After the edit and the deletion 355 notes hold
        // the longer word, and n1, the only one with "now", is among the oldest: limits 5 and 50
        // miss it, 400 finds it.
        for (const int limit : { 5, 50, 400 }) {
            const QStringList want = expected(query, limit);
            const QStringList got = hitIds(query, limit);
            EXPECT_EQ(got, want) << query.toStdString() << " limit " << limit << ": got "
                                 << got.join(u' ').left(300).toStdString() << " want "
                                 << want.join(u' ').left(300).toStdString();
        }
    }
}

} // namespace
} // namespace kirun::test
