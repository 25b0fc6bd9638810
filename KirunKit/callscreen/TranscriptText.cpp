/*
 * Turns transcript turns into display lines, a plain text export and a file name for it. turnLines
 * decides what a turn shows first and second, and plainTranscript builds on it, so the export
 * keeps the same order as any view that uses turnLines. Dates are converted to the device's time
 * zone before they are formatted, and `now` stands in for a missing start.
 */
#include "KirunKit/callscreen/TranscriptText.h"

#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QStringList>

namespace kirun::callscreen {

namespace {

// Takes a whole code point, not a QChar, so that letters outside the basic plane are classified
// correctly instead of as surrogates. Marks count too, which keeps combining accents with their
// letters.
bool isNamePart(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// A run of other characters makes a single break, and none is left at either end: "Ana (work) 2"
// becomes "Ana-work-2". Path separators and dots therefore never reach the file name from here.
QString fileNamePart(const QString& name)
{
    QStringList pieces;
    QString piece;
    for (const char32_t c : name.toUcs4()) {
        if (isNamePart(c)) {
            piece += QString::fromUcs4(&c, 1);
        } else if (!piece.isEmpty()) {
            pieces.append(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces.join(u'-');
}

} // namespace

TurnLines turnLines(const TranscriptTurn& turn, const std::optional<QString>& partner)
{
    // Tabs and spaces go at both ends; line breaks stay.
    const QString text = Transcript::lineText(turn.text);
    const QString original = Transcript::lineText(turn.original);
    // For an own turn `original` is what was said and `text` what the partner hears; for a
    // partner's turn the two swap places.
    if (turn.isMe) {
        // If the original is missing, the text moves up to the main line and there is no second
        // one, so the same words are not shown twice.
        TurnLines lines { original.isEmpty() ? text : original, std::nullopt };
        if (!text.isEmpty() && !original.isEmpty())
            lines.second = interfaceText(StringTable::summary, QT_TRANSLATE_NOOP("Summary", "%1 hears: %2"))
                               .arg(partner.value_or(QString()), text);
        return lines;
    }
    // With no text to show, the speaker's own words become the main line rather than leaving it
    // blank.
    if (text.isEmpty())
        return { original, std::nullopt };
    return { text, original.isEmpty() ? std::nullopt : std::optional(original) };
}

QString speakerLabel(const TranscriptTurn& turn)
{
    return turn.isMe ? interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "You")) : turn.name;
}

QString plainTranscript(const QList<TranscriptTurn>& turns, const std::optional<QString>& partner,
    const std::optional<QDateTime>& startedAt, const QDateTime& now)
{
    const QDateTime local = startedAt.value_or(now).toLocalTime();
    const QString date = DateWords::longDateShortTime(local.date(), local.time(), interfaceLocaleID());
    // The empty second entry becomes the blank line after the header when the lines are joined.
    QStringList lines { QStringLiteral("KIRUN · ") + partner.value_or(QString()) + u" · " + date, QString() };
    for (const TranscriptTurn& turn : turns) {
        const TurnLines turnText = turnLines(turn, partner);
        lines.append(speakerLabel(turn) + u": " + turnText.main);
        if (turnText.second)
            lines.append(u"    " + *turnText.second);
    }
    // The join puts line feeds only between lines, so the last one is added here.
    return lines.join(u'\n') + u'\n';
}

QString exportFileName(
    const std::optional<QString>& partner, const std::optional<QDateTime>& startedAt, const QDateTime& now)
{
    const QString name = partner ? fileNamePart(*partner) : QStringLiteral("call");
    const QString date = startedAt.value_or(now).toLocalTime().date().toString(u"yyyy-MM-dd");
    return u"kirun-" + name + u'-' + date + u".txt";
}

} // namespace kirun::callscreen
