#pragma once

#include <QString>
#include <QStringList>

namespace kirun {

// The one comparison key of local search: case folded, compatibility marks
// kept but combining marks (accents) removed, so "Café", "CAFE" and "cafe"
// fold alike; U+0000 folds to a blank. The store registers the same function
// in SQLite (`kirun_fold`), so what the store matches and what memory matches
// agree.
QString foldForSearch(const QString& text);

// Whether `text` contains `foldedWord` (already folded) under that fold.
// An empty word is never contained: callers must drop empty words.
bool foldedContains(const QString& text, const QString& foldedWord);

// The words of a search query: pieces between white space and single-code-
// point punctuation (connector, dash, open, close, quote and other
// punctuation); symbols such as "+" and "$" stay inside words.
QStringList searchWords(const QString& query);

// The number of user-perceived characters (grapheme clusters).
qsizetype graphemeCount(const QString& text);

// The first `count` grapheme clusters of `text` (all of it when shorter).
QString leadingGraphemes(const QString& text, qsizetype count);

} // namespace kirun
