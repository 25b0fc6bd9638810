/*
 * Splits the query or fragment of a callback link into decoded name and value items, then looks
 * them up. queryOf and fragmentOf cut out the raw text, split decodes it, and first or lastWins
 * settles what a repeated name means. Cutting and splitting come before decoding, so an escaped
 * "&", "=" or "#" stays part of its value.
 */
#include "KirunKit/signin/CallbackItems.h"

#include <QByteArray>
#include <QStringDecoder>

namespace kirun::CallbackItems {

namespace {

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Percent-decodes one part; none when an escape is broken or a character
// cannot stand in a URL.
std::optional<QString> decode(QStringView part)
{
    QByteArray bytes;
    bytes.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c == u'%') {
            // Two characters must follow the "%": for "%4" the size is 2, and 0 + 2 >= 2 refuses
            // it.
            if (i + 2 >= part.size())
                return std::nullopt;
            const int high = hexValue(part[i + 1]);
            const int low = hexValue(part[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // Escapes give bytes, not characters: "%C3" adds 12 * 16 + 3 = 195, and only with the
            // "%A9" after it is that one letter. So the UTF-8 decoding waits until all bytes are
            // gathered.
            bytes += char(high * 16 + low);
            i += 2;
        } else if (c.isHighSurrogate() && i + 1 < part.size() && part[i + 1].isLowSurrogate()) {
            // A character written raw beyond the first plane (an emoji).
            bytes += part.sliced(i, 2).toUtf8();
            // Skips the second half of the pair; the loop's own step skips the first.
            ++i;
        } else if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == u'#' || c.isSurrogate()) {
            return std::nullopt; // a blank, a control character, a fragment or half a character
        } else {
            bytes += QStringView(&c, 1).toUtf8();
        }
    }
    // A leading U+FEFF is a character of the value, not a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(utf8.decode(bytes));
}

} // namespace

QList<Item> split(QStringView text)
{
    QList<Item> items;
    // Tokenizing an empty text would still yield one empty piece, and so an item with an empty
    // name.
    if (text.isEmpty())
        return items;
    for (QStringView piece : text.tokenize(u'&')) {
        // Only the first "=" separates: "a=b=c" is the name "a" with the value "b=c".
        const qsizetype equals = piece.indexOf(u'=');
        const std::optional<QString> name = decode(equals < 0 ? piece : piece.left(equals));
        // One broken piece drops the items already read too, so a caller never acts on half an
        // answer.
        if (!name)
            return {};
        Item item { *name, std::nullopt };
        if (equals >= 0) {
            item.value = decode(piece.mid(equals + 1));
            if (!item.value)
                return {};
        }
        items.append(std::move(item));
    }
    return items;
}

QStringView queryOf(QStringView link)
{
    // The fragment is cut off first, so a "?" inside it does not start a query.
    const qsizetype hash = link.indexOf(u'#');
    const QStringView beforeFragment = hash < 0 ? link : link.left(hash);
    const qsizetype question = beforeFragment.indexOf(u'?');
    return question < 0 ? QStringView() : beforeFragment.mid(question + 1);
}

QStringView fragmentOf(QStringView link)
{
    const qsizetype hash = link.indexOf(u'#');
    return hash < 0 ? QStringView() : link.mid(hash + 1);
}

std::optional<QString> first(const QList<Item>& items, QStringView name)
{
    for (const Item& item : items) {
        // The first match decides even without a value: "state&state=x" gives none for "state".
        if (item.name == name)
            return item.value;
    }
    return std::nullopt;
}

std::optional<QString> codeFor(QStringView query, const QString& state)
{
    const QList<Item> items = split(query);
    const std::optional<QString> sentBack = first(items, u"state");
    if (!sentBack || *sentBack != state)
        return std::nullopt;
    const std::optional<QString> code = first(items, u"code");
    if (!code || code->isEmpty())
        return std::nullopt;
    return code;
}

QHash<QString, QString> lastWins(const QList<Item>& items)
{
    QHash<QString, QString> map;
    for (const Item& item : items) {
        // Order matters: "a=1&a" leaves no "a", while "a&a=1" leaves "1".
        if (item.value)
            map.insert(item.name, *item.value);
        else
            map.remove(item.name);
    }
    return map;
}

} // namespace kirun::CallbackItems
