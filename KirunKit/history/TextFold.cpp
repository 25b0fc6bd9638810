#include "KirunKit/history/TextFold.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace kirun {

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Grapheme boundaries come from ICU's break iterator (current emoji and
// combining-sequence rules); one iterator is made per thread and reused.
icu::BreakIterator* graphemes(const icu::UnicodeString& text)
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (iterator)
        iterator->setText(text);
    return iterator.get();
}

// Calls `visit(start, end)` for each grapheme cluster of `text` (UTF-16
// offsets) until it returns false.
template<typename Visit> void forEachGrapheme(const QString& text, Visit visit)
{
    const icu::UnicodeString alias = toIcu(text);
    icu::BreakIterator* it = graphemes(alias);
    if (!it) {
        // Without ICU data, fall back to code points.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype next = i + ((text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1);
            if (!visit(i, next))
                return;
            i = next;
        }
        return;
    }
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        if (!visit(qsizetype(start), qsizetype(end)))
            return;
    }
}

bool isSeparator(char32_t cp)
{
    if (u_hasBinaryProperty(UChar32(cp), UCHAR_WHITE_SPACE))
        return true;
    switch (u_charType(UChar32(cp))) {
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

QString foldMarksAndCase(const QString& text)
{
    // Plain ASCII has no marks and folds to lower case: most notes take
    // this path and never reach ICU.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toLower();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return text.toCaseFolded();
    icu::UnicodeString decomposed = nfd->normalize(toIcu(text), status);
    if (U_FAILURE(status))
        return text.toCaseFolded();

    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 cp = decomposed.char32At(i);
        if (u_charType(cp) != U_NON_SPACING_MARK)
            bare.append(cp);
        i += U16_LENGTH(cp);
    }
    bare.foldCase(U_FOLD_CASE_DEFAULT);
    return fromIcu(bare);
}

} // namespace

QString foldForSearch(const QString& text)
{
    if (text.isEmpty())
        return {};
    // SQLite's trigram index stops reading a text at U+0000: as a blank, it
    // hides none of the words after it.
    return foldMarksAndCase(text).replace(QChar(u'\0'), QChar(u' '));
}

bool foldedContains(const QString& text, const QString& foldedWord)
{
    if (foldedWord.isEmpty())
        return false;
    return foldForSearch(text).contains(foldedWord);
}

QStringList searchWords(const QString& query)
{
    QStringList words;
    QString current;
    // Only a cluster of one code point can be a separator, so a letter with
    // a combining mark is never split.
    forEachGrapheme(query, [&](qsizetype start, qsizetype end) {
        const QStringView cluster = QStringView(query).mid(start, end - start);
        const auto codePoints = cluster.toUcs4();
        if (codePoints.size() == 1 && isSeparator(codePoints.front())) {
            if (!current.isEmpty())
                words.append(std::exchange(current, QString()));
        } else {
            current.append(cluster);
        }
        return true;
    });
    if (!current.isEmpty())
        words.append(current);
    return words;
}

qsizetype graphemeCount(const QString& text)
{
    qsizetype count = 0;
    forEachGrapheme(text, [&](qsizetype, qsizetype) {
        ++count;
        return true;
    });
    return count;
}

QString leadingGraphemes(const QString& text, qsizetype count)
{
    if (count <= 0)
        return {};
    qsizetype taken = 0;
    qsizetype cut = text.size();
    forEachGrapheme(text, [&](qsizetype, qsizetype end) {
        if (++taken < count)
            return true;
        cut = end;
        return false;
    });
    return text.left(cut);
}

} // namespace kirun
