#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Reading the items a provider's answer carries in a query or a fragment.
// A small splitter of our own rather than QUrlQuery: the answers depend on
// details QUrlQuery blurs ("+" stays a plus sign, "a" and "a=" differ).
namespace kirun::CallbackItems {

struct Item
{
    QString name;
    std::optional<QString> value; // none for an item without "="
    bool operator==(const Item&) const = default;
};

// The items of a query-string text ("a=1&b&c=%20"), in order, percent-decoded,
// "+" kept. A text that is no valid query (a blank or control character, a
// "%" without two hex digits, a stray "#") gives no items.
QList<Item> split(QStringView text);

// The text after the first "?" up to a "#", or empty.
QStringView queryOf(QStringView link);
// The text after the first "#", or empty.
QStringView fragmentOf(QStringView link);

// The value of the first item with that name; none when it is missing or has
// no value.
std::optional<QString> first(const QList<Item>& items, QStringView name);

// The code of an authorization answer's query: its first "state" must equal
// `state` and its first "code" must be non-empty.
std::optional<QString> codeFor(QStringView query, const QString& state);

// The items as a map, walked in order: an item with a value sets its name (a
// later one wins), an item without a value removes the name.
QHash<QString, QString> lastWins(const QList<Item>& items);

} // namespace kirun::CallbackItems
