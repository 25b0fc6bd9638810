/*
 * Turns whole JSON bodies into Qt values and back, converts key spellings, reads and writes dates,
 * and words the errors for values that do not fit. The record and list templates of the header
 * drive it: they look up members by the converted keys and call the throw helpers when a value has
 * the wrong type or is missing. A DecodingError starts at the failing value with an empty path and
 * gains one part per enclosing level on its way out, so its path is complete only once it has left
 * the outermost decode.
 */
#include "KirunKit/client/ApiCoding.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVarLengthArray>

namespace kirun {

namespace {

// 1 January 2001, 00:00 UTC, in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMsecs = Q_INT64_C(978307200000);

// Numbers are shown with their value, since a number can have the right JSON type and still fail,
// as 3.5 does for an integer. Strings, arrays and objects are named by kind only. 17 significant
// digits tell any two doubles apart.
QString describeValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QStringLiteral("the number ") + QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// Keeps the wording of the QJsonValue overload, so an error reads the same whichever parser
// supplied the value. Absence is tested before the type is asked for. Integers are printed through
// double, so one beyond 2^53 may appear rounded.
QString describeValue(codec::ParsedValue value)
{
    if (value.isAbsent())
        return QStringLiteral("nothing");
    switch (value.type()) {
    case codec::TreeNode::Type::Null:
        return QStringLiteral("null");
    case codec::TreeNode::Type::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case codec::TreeNode::Type::Integer:
    case codec::TreeNode::Type::Unsigned:
    case codec::TreeNode::Type::Double:
        return QStringLiteral("the number ") + QString::number(value.toDouble(), 'g', 17);
    case codec::TreeNode::Type::String:
        return QStringLiteral("a string");
    case codec::TreeNode::Type::Array:
        return QStringLiteral("an array");
    case codec::TreeNode::Type::Object:
        return QStringLiteral("an object");
    }
    return QStringLiteral("nothing");
}

} // namespace

DecodingError::DecodingError(const QString& message)
    : m_message(message)
{ }

QString DecodingError::codingPath() const
{
    QString path;
    for (const QString& part : m_path) {
        // An index attaches directly to what stands before it, while a key needs a dot unless it
        // comes first: the parts "[0]" and "id" give "[0].id".
        if (!path.isEmpty() && !part.startsWith(u'['))
            path += u'.';
        path += part;
    }
    return path;
}

QString DecodingError::description() const
{
    const QString path = codingPath();
    return path.isEmpty() ? m_message : m_message + QStringLiteral(" (at \"") + path + QStringLiteral("\")");
}

const char* DecodingError::what() const noexcept
{
    // Built anew on each call because the path can still grow between two calls. The returned
    // pointer lasts until the next call of what() or the end of this object.
    m_what = description().toUtf8();
    return m_what.constData();
}

// Called from the innermost level outwards: each decoder catches the error by reference, adds its
// own part in front and rethrows the same object.
void DecodingError::prependKey(const QString& key)
{
    m_path.prepend(key);
}

void DecodingError::prependIndex(qsizetype index)
{
    m_path.prepend(u'[' + QString::number(index) + u']');
}

QString snakeCaseKey(QStringView fieldName)
{
    QString key;
    key.reserve(fieldName.size() + 4);
    for (qsizetype i = 0; i < fieldName.size(); ++i) {
        const QChar c = fieldName[i];
        if (c.isUpper()) {
            // A leading capital gets no underscore: "UserId" gives "user_id". Capitals in a row
            // are split one by one: "photoURL" gives "photo_u_r_l".
            if (i > 0)
                key += u'_';
            key += c.toLower();
        } else {
            key += c;
        }
    }
    return key;
}

namespace {

// Where a key's words start and end: leading and trailing underscores are
// part of no word.
std::pair<qsizetype, qsizetype> innerBounds(QStringView key)
{
    qsizetype first = 0;
    while (first < key.size() && key[first] == u'_')
        ++first;
    qsizetype last = key.size();
    // Stopping at first keeps the range valid for a key made only of underscores, which yields an
    // empty one. For "__a_b_" the bounds are 2 and 5.
    while (last > first && key[last - 1] == u'_')
        --last;
    return { first, last };
}

} // namespace

QString camelCaseKey(QStringView key)
{
    // This return also protects keys already in camel case: the lower-casing below would turn
    // "userName" into "username".
    if (!codec::hasInnerUnderscore(key))
        return key.toString();
    const auto [first, last] = innerBounds(key);

    QString result = key.left(first).toString();
    const QList<QStringView> words = key.mid(first, last - first).split(u'_');
    // Outer underscores are kept and doubled inner ones vanish as empty words: "_room__id_" splits
    // into "room", "" and "id" and becomes "_roomId_".
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringView word = words[i];
        if (i == 0)
            result += word.toString().toLower();
        else if (!word.isEmpty())
            result += word.left(1).toString().toUpper() + word.mid(1).toString().toLower();
    }
    result += key.mid(last);
    return result;
}

namespace codec {

// The expected text goes into the middle of a sentence, so it carries its own article, as in
// "Expected an integer but found the number 3.5".
void throwTypeMismatch(const char* expected, const QJsonValue& found)
{
    throw DecodingError(
        QStringLiteral("Expected %1 but found %2").arg(QLatin1StringView(expected), describeValue(found)));
}

void throwTypeMismatch(const char* expected, ParsedValue found)
{
    throw DecodingError(
        QStringLiteral("Expected %1 but found %2").arg(QLatin1StringView(expected), describeValue(found)));
}

// Meant for a value that is null or not there at all; whatever is not null is reported as a
// missing key.
void throwMissing(const QJsonValue& found)
{
    throw DecodingError(
        found.isNull() ? QStringLiteral("Expected a value but found null") : QStringLiteral("Missing required key"));
}

void throwMissing(ParsedValue found)
{
    throw DecodingError(
        found.isNull() ? QStringLiteral("Expected a value but found null") : QStringLiteral("Missing required key"));
}

bool hasInnerUnderscore(QStringView key)
{
    const auto [first, last] = innerBounds(key);
    return key.mid(first, last - first).contains(u'_');
}

namespace {

// Qt's parser takes a U+FEFF at the start of a text for a byte-order mark and
// drops it; written as the escape "\uFEFF" it stays a character, as the fast
// reading keeps it. Only marks inside texts are rewritten: one elsewhere is
// still the error it was.
QByteArray marksEscaped(const QByteArray& bytes)
{
    constexpr QByteArrayView mark("\xEF\xBB\xBF", 3);
    if (!bytes.contains(mark))
        return bytes;
    QByteArray out;
    out.reserve(bytes.size() + 16);
    bool inText = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // An escape is copied as a pair, so that the quote in \" does not end the text and a
        // second backslash does not start another escape.
        if (inText && c == '\\' && i + 1 < bytes.size()) {
            out += c;
            out += bytes[++i];
            continue;
        }
        if (inText && QByteArrayView(bytes).sliced(i).startsWith(mark)) {
            out += "\\uFEFF";
            // The loop's own step skips the third byte of the mark.
            i += 2;
            continue;
        }
        if (c == '"')
            inText = !inText;
        out += c;
    }
    return out;
}

} // namespace

QJsonValue parseBody(const QByteArray& answer)
{
    // Must come before parsing, as the parser would already have dropped the mark.
    const QByteArray bytes = marksEscaped(answer);
    // Qt reads only objects and arrays at the top; a scalar answer is read
    // inside a one-element array.
    qsizetype start = 0;
    while (start < bytes.size()
        && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\n' || bytes[start] == '\r'))
        ++start;
    const bool container = start < bytes.size() && (bytes[start] == '{' || bytes[start] == '[');
    QJsonParseError parseError;
    if (container) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        if (parseError.error == QJsonParseError::NoError)
            return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    } else if (start < bytes.size()) {
        const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']', &parseError);
        // The size check refuses input such as 1,2 which is no JSON value by itself but becomes a
        // valid array of two once wrapped.
        if (parseError.error == QJsonParseError::NoError && document.array().size() == 1)
            return document.array().at(0);
    }
    throw DecodingError(start < bytes.size() ? QStringLiteral("The data is not valid JSON: ") + parseError.errorString()
                                             : QStringLiteral("The data is empty"));
}

QByteArray serialise(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A scalar: written inside an array, then unwrapped.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // Compact output has no padding, so cutting one byte at each end leaves the scalar: ["x"]
    // becomes "x" with its quotes.
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace codec

void ApiCoder<QDateTime>::decode(const QJsonValue& json, QDateTime& out)
{
    if (!json.isString())
        codec::throwTypeMismatch("a date string", json);
    const QString text = json.toString();
    const std::optional<QDateTime> date = parseServerDate(text);
    if (!date)
        throw DecodingError(QStringLiteral("Not an ISO 8601 date: ") + text);
    // Assigned only after a successful reading, so a failure leaves the caller's value as it was.
    out = *date;
}

void ApiCoder<QDateTime>::decode(codec::ParsedValue json, QDateTime& out)
{
    if (!json.isString())
        codec::throwTypeMismatch("a date string", json);
    // Dates are short ASCII texts: read them from a small buffer, without
    // making a QString.
    const std::string_view text = json.utf8();
    QVarLengthArray<char16_t, 48> wide;
    bool ascii = true;
    for (const char c : text) {
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // pass for ASCII.
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        wide.append(char16_t(static_cast<unsigned char>(c)));
    }
    // Widening byte by byte is right only for ASCII. Other text is decoded properly first, and the
    // buffer is ignored.
    const std::optional<QDateTime> date
        = ascii ? parseServerDate(QStringView(wide.constData(), wide.size())) : parseServerDate(json.toString());
    if (!date)
        throw DecodingError(QStringLiteral("Not an ISO 8601 date: ") + json.toString());
    out = *date;
}

QJsonValue ApiCoder<QDateTime>::encode(const QDateTime& value)
{
    // The subtraction is done in whole milliseconds and only the result is divided, which keeps
    // the fraction: 978307201500 gives 1.5. Earlier dates than the reference come out negative.
    // The decoders above accept only strings, so they do not read this form back.
    return double(value.toMSecsSinceEpoch() - referenceDateMsecs) / 1000.0;
}

} // namespace kirun
