/*
 * Turns the service's date texts into UTC times in two stages. parseServerDate first rewrites the
 * looser forms into one strict form in a local buffer, then readInternetDateTime reads that form
 * at fixed positions and gives nothing for any deviation. So "2024-05-01 10:00:00.123456" becomes
 * "2024-05-01T10:00:00.123Z" before it is read, while a date without a time fails in the second
 * stage.
 */
#include "KirunKit/client/ServerDate.h"

#include <QVarLengthArray>

namespace kirun {

namespace {

// Reads `count` ASCII digits at `pos`; -1 when any is missing.
int readDigits(QStringView text, qsizetype pos, int count)
{
    // Checked before indexing, so callers may probe positions past the end and get -1.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool hasAt(QStringView text, qsizetype pos, char16_t c)
{
    return pos < text.size() && text[pos].unicode() == c;
}

// Strict internet date-time: YYYY-MM-DDThh:mm:ss[.f{1,3}](Z|±hh:mm). The
// fraction is required exactly when the text holds a "." anywhere.
std::optional<QDateTime> readInternetDateTime(QStringView text)
{
    const int year = readDigits(text, 0, 4);
    const int month = readDigits(text, 5, 2);
    const int day = readDigits(text, 8, 2);
    const int hour = readDigits(text, 11, 2);
    const int minute = readDigits(text, 14, 2);
    const int second = readDigits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    if (!hasAt(text, 4, u'-') || !hasAt(text, 7, u'-') || !hasAt(text, 10, u'T') || !hasAt(text, 13, u':')
        || !hasAt(text, 16, u':'))
        return std::nullopt;

    qsizetype pos = 19;
    int millis = 0;
    if (text.contains(u'.')) {
        if (!hasAt(text, pos, u'.'))
            return std::nullopt;
        ++pos;
        int digits = 0;
        while (digits < 3 && pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            millis = millis * 10 + (text[pos].unicode() - u'0');
            ++digits;
            ++pos;
        }
        if (digits == 0)
            return std::nullopt;
        // The digits are scaled by their count: ".5" reads as 5 and becomes 500 ms, ".05" also
        // reads as 5 but becomes 50 ms.
        for (int i = digits; i < 3; ++i)
            millis *= 10;
    }

    int offsetSeconds = 0;
    if (hasAt(text, pos, u'Z')) {
        ++pos;
    } else if (hasAt(text, pos, u'+') || hasAt(text, pos, u'-')) {
        const int sign = text[pos] == u'-' ? -1 : 1;
        const int offsetHours = readDigits(text, pos + 1, 2);
        const int offsetMinutes = readDigits(text, pos + 4, 2);
        if (offsetHours < 0 || offsetMinutes < 0 || !hasAt(text, pos + 3, u':') || offsetHours > 23
            || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        // Sign, two digits, colon and two digits make six characters.
        pos += 6;
    } else {
        return std::nullopt;
    }
    // Text left over after the zone makes the whole date unreadable.
    if (pos != text.size())
        return std::nullopt;

    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    constexpr qint64 unixEpochJulianDay = 2440588;
    // The offset is subtracted because the text gives local time: 12:00 at +02:00 is 10:00 UTC.
    // The 64-bit operands keep the sum from overflowing an int.
    const qint64 seconds = (date.toJulianDay() - unixEpochJulianDay) * 86400 + qint64 { hour } * 3600
        + qint64 { minute } * 60 + second - offsetSeconds;
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + millis, Qt::UTC);
}

} // namespace

std::optional<QDateTime> parseServerDate(QStringView input)
{
    // Dates are short: work in a small buffer instead of allocating.
    QVarLengthArray<char16_t, 48> text;
    // The extra place is for the "Z" that may be appended.
    text.reserve(input.size() + 1);
    // 1. A blank stands for the "T".
    for (const QChar c : input)
        text.append(c == u' ' ? u'T' : c.unicode());

    // 2. Does the part from the first "T" name a zone?
    const QStringView view(text.constData(), text.size());
    bool zoned = false;
    const qsizetype t = view.indexOf(u'T');
    if (t >= 0) {
        // Only the part after the date is searched, since the hyphens in "2024-05-01" would
        // otherwise pass for a negative offset. Each blank has become a "T", so a blank before the
        // zone makes the strict reader refuse the text.
        const QStringView tail = view.mid(t);
        zoned = tail.endsWith(u'Z') || tail.contains(u'+') || tail.mid(1).contains(u'-');
    }
    // 3. A time without a zone is UTC.
    if (!zoned)
        text.append(u'Z');

    // 4. Fractions longer than milliseconds are cut to three digits.
    const qsizetype dot = QStringView(text.constData(), text.size()).indexOf(u'.');
    if (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < text.size() && QChar(text[end]).isNumber())
            ++end;
        // The digits are cut, not rounded: ".9999" becomes ".999". The erased range starts three
        // digits after the dot and ends before the zone, which stays in place.
        if (end - (dot + 1) >= 4)
            text.erase(text.begin() + dot + 4, text.begin() + end);
    }

    // 5. and 6.
    return readInternetDateTime(QStringView(text.constData(), text.size()));
}

} // namespace kirun
