// Texts with characters that UTF-16 conversions, byte-order marks or the
// search index treat specially: stored and read back exactly, folded alike in
// the store and in memory, and found by search whatever surrounds the word.
#include "HistoryFixture.h"
#include "KirunKit/history/TextFold.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

using LocalHistoryText = HistoryFixture;

// The text kept in the store's column of the first row of `sql`, every byte.
QString storedColumn(LocalHistory* history, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(history->sqliteHandle(), sql, -1, &statement, nullptr) != SQLITE_OK)
        return u"(no statement)"_s;
    QString text = u"(no row)"_s;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // Decoded on its own here, a leading byte-order mark kept as text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = utf8(QByteArrayView(sqlite3_column_text(statement, 0), sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    return text;
}

std::string codes(const QString& text)
{
    QStringList hex;
    for (const QChar c : text)
        hex.append(QString::number(c.unicode(), 16));
    return hex.join(u' ').toStdString();
}

struct TextCase
{
    const char* name;
    QString text;
    QString readBack; // what a lone surrogate becomes; otherwise the text itself
};

TEST_F(LocalHistoryText, StoresReadsFoldsAndFindsEveryCharacter)
{
    const QChar high(char16_t(0xD800));
    const QChar low(char16_t(0xDC00));
    const QString replaced(QChar(char16_t(0xFFFD)));
    const std::vector<TextCase> cases = {
        { "leading U+FFFE", u"\uFFFEabc family"_s, {} },
        { "leading U+FEFF", u"\uFEFFabc family"_s, {} },
        { "two leading U+FEFF", u"\uFEFF\uFEFFabc family"_s, {} },
        { "three U+FEFF before the word", u"\uFEFF\uFEFF\uFEFFfamily"_s, {} },
        { "U+FFFF", u"abc\uFFFF family"_s, {} },
        { "inner U+FFFE", u"abc\uFFFE family"_s, {} },
        { "U+FFFF around the word", u"\uFFFFfamily\uFFFF"_s, {} },
        { "lone high surrogate", u"ab"_s + high + u"c family"_s, u"ab"_s + replaced + u"c family"_s },
        { "lone low surrogate", u"ab"_s + low + u"c family"_s, u"ab"_s + replaced + u"c family"_s },
        { "high surrogate at the end", u"family x"_s + high, u"family x"_s + replaced },
        { "U+0000 before the word", u"abc\u0000 family"_s, {} },
        { "U+0000 against the word", u"\u0000family"_s, {} },
        { "U+0000 inside a word", u"fam\u0000ily family"_s, {} },
        { "U+0000 at the end", u"family\u0000"_s, {} },
        { "accents and case", u"\uFEFFFAMÍLY"_s, {} },
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString expected = c.readBack.isNull() ? c.text : c.readBack;
        LocalHistory* history = LocalHistory::forAccount(QUuid::createUuid(), dir.path());
        ASSERT_NE(history, nullptr);

        LocalNote n = note(u"n1"_s, 1);
        n.text = c.text;
        n.other = c.text;
        ASSERT_TRUE(history->insertNote(n, u"p"_s));
        SavedCall call(QUuid::createUuid(), u"room"_s, u"p"_s, u"Ana"_s, std::nullopt, at(2), 60,
            { SavedLine { QUuid::createUuid(), false, u"Ana"_s, c.text, at(2) } });
        ASSERT_TRUE(history->saveCall(call));

        // Read back exactly.
        const QList<LocalNote> read = history->notes(u"p"_s);
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(codes(read.constFirst().text), codes(expected));
        EXPECT_EQ(codes(read.constFirst().other.value_or(QString())), codes(expected));
        const QList<SavedLine> lines = history->lines(call.id);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(codes(lines.constFirst().text), codes(expected));

        // The store's fold is the one in memory.
        EXPECT_EQ(codes(storedColumn(history, "SELECT text_key FROM notes")), codes(foldForSearch(expected)));
        EXPECT_EQ(codes(storedColumn(history, "SELECT kirun_fold(text) FROM lines")), codes(foldForSearch(expected)));

        // Found, note and line, through the index and without it.
        for (const QString& query : { u"family"_s, u"fam"_s, u"ily"_s }) {
            QStringList found;
            for (const HistoryHit& hit : history->search(query, 10))
                found.append(hit.id.left(2));
            EXPECT_EQ(found, (QStringList { u"l:"_s, u"n:"_s })) << query.toStdString();
        }
    }
}

} // namespace
} // namespace kirun::test
