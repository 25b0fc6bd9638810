#pragma once

// The one JSON codec of service bodies and answers.
//
// Describe a wire record once with Boost.Describe; apiDecoder and apiEncoder
// then read and write it. Field names become snake_case keys ("photoUrl" <->
// "photo_url"); dates are read with parseServerDate.
//
//     struct User
//     {
//         QString id;
//         QString name;
//         std::optional<QString> photoUrl; // absent when the key is missing or null
//         bool onboarded = false;          // required: missing or null fails
//         bool keepTranscripts = true;     // defaulted below
//         QList<Identity> identities;      // every element must read
//
//         // Keys that may be missing or null, and the value they then take.
//         static auto apiDefaults() { return std::tuple { kirun::fallback(&User::keepTranscripts, true) }; }
//         // Keys the snake_case rule would not give.
//         static auto apiKeys() { return std::tuple { kirun::wireKey(&User::photoUrl, "avatar") }; }
//
//         bool operator==(const User&) const = default;
//     };
//     BOOST_DESCRIBE_STRUCT(User, (), (id, name, photoUrl, onboarded, keepTranscripts, identities))
//
//     User user = kirun::apiDecoder.decode<User>(bytes); // throws kirun::DecodingError
//     QByteArray body = kirun::apiEncoder.encode(patch);  // absent optionals are left out
//
// Decoding is strict: a required key that is missing or null fails, a value of
// the wrong JSON type fails (also under an optional key), integers must be
// integral and in range, one bad list element fails the list; unknown keys are
// ignored. DecodingError::codingPath() names the key that failed
// ("user.identities[2].provider").
//
// Supported member types: QString, bool, integers, double, QDateTime,
// std::optional<T>, QList<T>, std::vector<T>, QMap<QString, T> (map keys are
// data and are not converted), nested described records, enums described with
// BOOST_DESCRIBE_ENUM (coded as the enumerator's name), and QJsonValue /
// QJsonObject / QJsonArray passed through. For anything else, specialise
// kirun::ApiCoder<T> with `static void decode(const QJsonValue&, T&)` and
// `static QJsonValue encode(const T&)`.
//
// Answers are parsed with simdjson and read straight into the records
// (ApiCodingTree.h); each coder has a second `decode(codec::ParsedValue, T&)`
// for that. A custom coder without one is handed the value as a QJsonValue.
// Bytes simdjson refuses are parsed again with Qt's parser, so errors and
// what Qt alone accepts read exactly as before.

#include "KirunKit/client/APIRequest.h"
#include "KirunKit/client/ApiCodingTree.h"
#include "KirunKit/client/ServerDate.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <concepts>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kirun {

// An answer that does not read as the expected record.
class DecodingError : public std::exception
{
public:
    explicit DecodingError(const QString& message);

    // What went wrong, e.g. "Not an ISO 8601 date: yesterday".
    const QString& message() const { return m_message; }
    // Where: keys and list indexes from the top, e.g. "items[3].starts_at";
    // empty for the top level.
    QString codingPath() const;
    // The message, with the path when there is one.
    QString description() const;
    const char* what() const noexcept override;

    void prependKey(const QString& key);
    void prependIndex(qsizetype index);

private:
    QString m_message;
    QStringList m_path; // outermost first; indexes as "[n]"
    mutable QByteArray m_what;
};

// Field name to wire key: an underscore before each upper-case letter, then all
// lower case ("speakingLang" -> "speaking_lang"; digits are no boundary).
QString snakeCaseKey(QStringView fieldName);
// Wire key to field name: split at inner underscores, first word lower case,
// following words capitalised ("google_ios_client_id" -> "googleIosClientId").
// Keys without an inner underscore stay as they are.
QString camelCaseKey(QStringView key);

// A decode default of one member of record R (see apiDefaults above).
template<typename R, typename M> struct Fallback
{
    M R::*member;
    M value;
};
template<typename R, typename M, typename V> Fallback<R, M> fallback(M R::*member, V&& value)
{
    return { member, M(std::forward<V>(value)) };
}

// A wire key given by hand for one member of record R (see apiKeys above).
template<typename R, typename M> struct WireKey
{
    M R::*member;
    const char* key;
};
template<typename R, typename M> WireKey<R, M> wireKey(M R::*member, const char* key)
{
    return { member, key };
}

// How one type is read from and written to JSON. Specialise for custom types.
template<typename T> struct ApiCoder;

namespace codec {

template<typename T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;
template<typename T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;
template<typename T>
concept HasDefaults = requires
{
    T::apiDefaults();
};
template<typename T>
concept HasKeys = requires
{
    T::apiKeys();
};

template<typename T> struct IsOptional : std::false_type
{
};
template<typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};

template<typename T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

[[noreturn]] void throwTypeMismatch(const char* expected, const QJsonValue& found);
[[noreturn]] void throwTypeMismatch(const char* expected, ParsedValue found);
[[noreturn]] void throwMissing(const QJsonValue& found);
[[noreturn]] void throwMissing(ParsedValue found);
bool hasInnerUnderscore(QStringView key);
// Parses an answer body; a top-level scalar ("null", "3", "\"x\"") is legal.
QJsonValue parseBody(const QByteArray& bytes);
QByteArray serialise(const QJsonValue& value);

template<typename T, typename P> std::optional<QString> customKey(P pointer)
{
    std::optional<QString> found;
    if constexpr (HasKeys<T>) {
        std::apply(
            [&](const auto&... entry) {
                auto check = [&](const auto& one) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(one.member)>, P>) {
                        if (one.member == pointer)
                            found = QString::fromUtf8(one.key);
                    }
                };
                (check(entry), ...);
            },
            T::apiKeys());
    }
    return found;
}

template<typename T, typename P> bool applyFallback(T& record, P pointer)
{
    if constexpr (HasDefaults<T>) {
        static const auto defaults = T::apiDefaults();
        bool applied = false;
        std::apply(
            [&](const auto&... entry) {
                auto check = [&](const auto& one) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(one.member)>, P>) {
                        if (!applied && one.member == pointer) {
                            record.*pointer = one.value;
                            applied = true;
                        }
                    }
                };
                (check(entry), ...);
            },
            defaults);
        return applied;
    } else {
        (void)record;
        (void)pointer;
        return false;
    }
}

// The keys of one record type, worked out once.
template<typename T> struct RecordKeys
{
    static constexpr std::size_t count = boost::mp11::mp_size<Members<T>>::value;
    std::array<QString, count> wire; // written, and looked up first
    std::array<QString, count> name; // the member's own name, also a valid key
    std::array<QByteArray, count> wireLatin1; // the same, for fast lookups
    std::array<QByteArray, count> nameLatin1;
    std::array<QByteArray, count> wireUtf8; // the same, as parsed keys come
    std::array<QByteArray, count> nameUtf8;
    std::array<bool, count> ownName {}; // the name differs from the wire key
    // Some key of one member is also a key of another: parsed objects are
    // then read the way Qt's objects are.
    bool sharedKeys = false;

    static const RecordKeys& get()
    {
        static const RecordKeys keys = [] {
            RecordKeys k;
            std::size_t i = 0;
            boost::mp11::mp_for_each<Members<T>>([&](auto member) {
                using D = decltype(member);
                k.name[i] = QString::fromLatin1(D::name);
                const std::optional<QString> custom = customKey<T>(D::pointer);
                k.wire[i] = custom.value_or(snakeCaseKey(k.name[i]));
                // A key given by hand is the member's only key: its own name is not read.
                if (custom)
                    k.name[i] = *custom;
                k.wireLatin1[i] = k.wire[i].toLatin1();
                k.nameLatin1[i] = k.name[i].toLatin1();
                k.wireUtf8[i] = k.wire[i].toUtf8();
                k.nameUtf8[i] = k.name[i].toUtf8();
                k.ownName[i] = k.name[i] != k.wire[i];
                ++i;
            });
            for (std::size_t a = 0; a < count; ++a) {
                for (std::size_t b = 0; b < count; ++b) {
                    if (a != b && (k.wire[a] == k.wire[b] || k.wire[a] == k.name[b] || k.name[a] == k.name[b]))
                        k.sharedKeys = true;
                }
            }
            return k;
        }();
        return keys;
    }
};

// A member whose key is missing or null: absent, its default, or an error.
template<typename T, typename P, typename Value> void decodeAbsent(T& out, P pointer, const Value& value)
{
    using M = std::remove_cvref_t<decltype(out.*pointer)>;
    if constexpr (IsOptional<M>::value)
        (out.*pointer).reset();
    else if (!applyFallback(out, pointer))
        throwMissing(value);
}

template<typename T, typename P> void decodeMember(T& out, P pointer, const QJsonValue& value)
{
    using M = std::remove_cvref_t<decltype(out.*pointer)>;
    if (value.isNull() || value.isUndefined())
        decodeAbsent(out, pointer, value);
    else
        ApiCoder<M>::decode(value, out.*pointer);
}

// Reads a parsed value with the coder's own reader for parsed values, or
// through a QJsonValue for a coder that has none.
template<typename T>
concept ReadsParsed = requires(ParsedValue json, T& out)
{
    ApiCoder<T>::decode(json, out);
};
template<typename T> void decodeParsed(ParsedValue json, T& out)
{
    if constexpr (ReadsParsed<T>)
        ApiCoder<T>::decode(json, out);
    else
        ApiCoder<T>::decode(json.toJsonValue(), out);
}

template<typename T, typename P> void decodeMember(T& out, P pointer, ParsedValue value)
{
    using M = std::remove_cvref_t<decltype(out.*pointer)>;
    if (value.isAbsent() || value.isNull())
        decodeAbsent(out, pointer, value);
    else
        decodeParsed<M>(value, out.*pointer);
}

// Reads each member marked missing from the value found under a key that
// converts to its name (absent when there was none).
template<typename T, typename Value, std::size_t count>
void decodeMissing(T& out, const std::array<bool, count>& missing, const std::array<Value, count>& loose)
{
    const auto& keys = RecordKeys<T>::get();
    std::size_t index = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        using D = decltype(member);
        const std::size_t i = index++;
        if (!missing[i])
            return;
        try {
            decodeMember(out, D::pointer, loose[i]);
        } catch (DecodingError& error) {
            error.prependKey(keys.wire[i]);
            throw;
        }
    });
}

template<typename T> void decodeRecord(const QJsonValue& json, T& out)
{
    if (!json.isObject())
        throwTypeMismatch("an object", json);
    const QJsonObject object = json.toObject();
    const auto& keys = RecordKeys<T>::get();
    constexpr std::size_t count = RecordKeys<T>::count;

    // Every member by its expected keys first; only an object with keys not
    // found that way needs the full conversion of its keys.
    std::array<bool, count> missing {};
    bool anyMissing = false;
    qsizetype matched = 0;
    std::size_t index = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        using D = decltype(member);
        const std::size_t i = index++;
        auto it = object.constFind(QLatin1StringView(keys.wireLatin1[i]));
        if (it == object.constEnd() && keys.name[i] != keys.wire[i])
            it = object.constFind(QLatin1StringView(keys.nameLatin1[i]));
        if (it == object.constEnd()) {
            missing[i] = true;
            anyMissing = true;
            return;
        }
        ++matched;
        try {
            decodeMember(out, D::pointer, it.value());
        } catch (DecodingError& error) {
            error.prependKey(keys.wire[i]);
            throw;
        }
    });
    if (!anyMissing)
        return;

    // Keys the object has beyond those found: some may convert to a member.
    std::array<QJsonValue, count> loose {};
    loose.fill(QJsonValue(QJsonValue::Undefined));
    if (matched < object.size()) {
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString key = it.key();
            if (!hasInnerUnderscore(key))
                continue;
            const QString converted = camelCaseKey(key);
            for (std::size_t i = 0; i < count; ++i) {
                if (missing[i] && loose[i].isUndefined() && keys.name[i] == converted)
                    loose[i] = it.value();
            }
        }
    }
    decodeMissing(out, missing, loose);
}

// The same reading as decodeRecord above, from a parsed object whose fields
// come in the order of the text: the last of equal keys counts, a member's
// wire key before its name, and keys that only convert to a member's name in
// the order Qt keeps them (sorted).
template<typename T> void decodeRecord(ParsedValue json, T& out)
{
    if (!json.isObject())
        throwTypeMismatch("an object", json);
    const auto& keys = RecordKeys<T>::get();
    constexpr std::size_t count = RecordKeys<T>::count;
    if (keys.sharedKeys) {
        decodeRecord(json.toJsonValue(), out);
        return;
    }

    std::array<ParsedValue, count> byWire {};
    std::array<ParsedValue, count> byName {};
    bool unknownKeys = false;
    // Fields mostly come in the order of the members: start looking where
    // the last one was found.
    std::size_t next = 0;
    json.forEachField([&](std::string_view key, ParsedValue value) {
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t i = (next + n) % count;
            if (std::string_view(keys.wireUtf8[i].constData(), std::size_t(keys.wireUtf8[i].size())) == key) {
                byWire[i] = value;
                next = i + 1;
                return;
            }
            if (keys.ownName[i]
                && std::string_view(keys.nameUtf8[i].constData(), std::size_t(keys.nameUtf8[i].size())) == key) {
                byName[i] = value;
                next = i + 1;
                return;
            }
        }
        unknownKeys = true;
    });

    std::array<bool, count> missing {};
    bool anyMissing = false;
    bool bothKeys = false;
    std::size_t index = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        using D = decltype(member);
        const std::size_t i = index++;
        const ParsedValue found = byWire[i].isAbsent() ? byName[i] : byWire[i];
        bothKeys = bothKeys || (!byWire[i].isAbsent() && !byName[i].isAbsent());
        if (found.isAbsent()) {
            missing[i] = true;
            anyMissing = true;
            return;
        }
        try {
            decodeMember(out, D::pointer, found);
        } catch (DecodingError& error) {
            error.prependKey(keys.wire[i]);
            throw;
        }
    });
    if (!anyMissing)
        return;

    // Keys beyond those found: some may convert to a missing member's name.
    std::array<ParsedValue, count> loose {};
    std::array<QString, count> looseKey;
    if (unknownKeys || bothKeys) {
        json.forEachField([&](std::string_view key, ParsedValue value) {
            const QString text = codec::utf8Text(key);
            if (!hasInnerUnderscore(text))
                return;
            const QString converted = camelCaseKey(text);
            for (std::size_t i = 0; i < count; ++i) {
                if (!missing[i] || keys.name[i] != converted)
                    continue;
                if (loose[i].isAbsent() || text < looseKey[i]) {
                    loose[i] = value;
                    looseKey[i] = text;
                } else if (text == looseKey[i]) {
                    loose[i] = value;
                }
            }
        });
    }
    decodeMissing(out, missing, loose);
}

template<typename T> QJsonObject encodeRecord(const T& value)
{
    QJsonObject object;
    const auto& keys = RecordKeys<T>::get();
    std::size_t index = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        using D = decltype(member);
        using M = std::remove_cvref_t<decltype(value.*D::pointer)>;
        const std::size_t i = index++;
        const M& field = value.*D::pointer;
        if constexpr (IsOptional<M>::value) {
            if (!field)
                return;
        }
        object.insert(keys.wire[i], ApiCoder<M>::encode(field));
    });
    return object;
}

template<typename Element, typename List> void decodeList(const QJsonValue& json, List& out)
{
    if (!json.isArray())
        throwTypeMismatch("an array", json);
    const QJsonArray array = json.toArray();
    out.clear();
    out.reserve(array.size());
    qsizetype index = 0;
    for (const QJsonValue& element : array) {
        try {
            // Decoded in place; a failure throws the whole list away.
            ApiCoder<Element>::decode(element, out.emplace_back());
        } catch (DecodingError& error) {
            error.prependIndex(index);
            throw;
        }
        ++index;
    }
}

template<typename Element, typename List> void decodeList(ParsedValue json, List& out)
{
    if (!json.isArray())
        throwTypeMismatch("an array", json);
    out.clear();
    out.reserve(json.size());
    qsizetype index = 0;
    json.forEachElement([&](ParsedValue element) {
        try {
            decodeParsed<Element>(element, out.emplace_back());
        } catch (DecodingError& error) {
            error.prependIndex(index);
            throw;
        }
        ++index;
    });
}

template<typename Element, typename List> QJsonValue encodeList(const List& list)
{
    QJsonArray array;
    for (const Element& element : list)
        array.append(ApiCoder<Element>::encode(element));
    return array;
}

} // namespace codec

template<> struct ApiCoder<QString>
{
    static void decode(const QJsonValue& json, QString& out)
    {
        if (!json.isString())
            codec::throwTypeMismatch("a string", json);
        out = json.toString();
    }
    static void decode(codec::ParsedValue json, QString& out)
    {
        if (!json.isString())
            codec::throwTypeMismatch("a string", json);
        out = json.toString();
    }
    static QJsonValue encode(const QString& value) { return value; }
};

template<> struct ApiCoder<bool>
{
    static void decode(const QJsonValue& json, bool& out)
    {
        if (!json.isBool())
            codec::throwTypeMismatch("a boolean", json);
        out = json.toBool();
    }
    static void decode(codec::ParsedValue json, bool& out)
    {
        if (!json.isBool())
            codec::throwTypeMismatch("a boolean", json);
        out = json.toBool();
    }
    static QJsonValue encode(bool value) { return value; }
};

template<typename T>
requires(std::integral<T> && !std::same_as<T, bool>) struct ApiCoder<T>
{
    static void decode(const QJsonValue& json, T& out)
    {
        constexpr qint64 sentinel = std::numeric_limits<qint64>::min();
        if (!json.isDouble())
            codec::throwTypeMismatch("an integer", json);
        // Every JSON number is a "double" to Qt: demand a whole number.
        const qint64 number = json.toInteger(sentinel);
        if ((number == sentinel && json.toDouble() != double(sentinel)) || !std::in_range<T>(number))
            codec::throwTypeMismatch("an integer", json);
        out = T(number);
    }
    static void decode(codec::ParsedValue json, T& out)
    {
        qint64 number = 0;
        if (!json.toInteger(&number) || !std::in_range<T>(number))
            codec::throwTypeMismatch("an integer", json);
        out = T(number);
    }
    static QJsonValue encode(T value) { return qint64(value); }
};

template<> struct ApiCoder<double>
{
    static void decode(const QJsonValue& json, double& out)
    {
        if (!json.isDouble())
            codec::throwTypeMismatch("a number", json);
        out = json.toDouble();
    }
    static void decode(codec::ParsedValue json, double& out)
    {
        if (!json.isNumber())
            codec::throwTypeMismatch("a number", json);
        out = json.toDouble();
    }
    static QJsonValue encode(double value) { return value; }
};

// Dates are read from the service's date texts. They are written as seconds
// since 1 January 2001 UTC; request bodies that carry a time build the text
// themselves.
template<> struct ApiCoder<QDateTime>
{
    static void decode(const QJsonValue& json, QDateTime& out);
    static void decode(codec::ParsedValue json, QDateTime& out);
    static QJsonValue encode(const QDateTime& value);
};

template<> struct ApiCoder<QJsonValue>
{
    static void decode(const QJsonValue& json, QJsonValue& out) { out = json; }
    static QJsonValue encode(const QJsonValue& value) { return value; }
};

template<> struct ApiCoder<QJsonObject>
{
    static void decode(const QJsonValue& json, QJsonObject& out)
    {
        if (!json.isObject())
            codec::throwTypeMismatch("an object", json);
        out = json.toObject();
    }
    static QJsonValue encode(const QJsonObject& value) { return value; }
};

template<> struct ApiCoder<QJsonArray>
{
    static void decode(const QJsonValue& json, QJsonArray& out)
    {
        if (!json.isArray())
            codec::throwTypeMismatch("an array", json);
        out = json.toArray();
    }
    static QJsonValue encode(const QJsonArray& value) { return value; }
};

// Reads no key and accepts any JSON value; writes "{}".
template<> struct ApiCoder<Empty>
{
    static void decode(const QJsonValue&, Empty&) { }
    static void decode(codec::ParsedValue, Empty&) { }
    static QJsonValue encode(const Empty&) { return QJsonObject(); }
};

// Downloads are handed back unread; reading them as JSON is always an error.
template<> struct ApiCoder<RawBytes>
{
    static void decode(const QJsonValue&, RawBytes&) { refuse(); }
    static void decode(codec::ParsedValue, RawBytes&) { refuse(); }
    [[noreturn]] static void refuse() { throw DecodingError(QStringLiteral("RawBytes are read as they come")); }
};

template<typename U> struct ApiCoder<std::optional<U>>
{
    static void decode(const QJsonValue& json, std::optional<U>& out)
    {
        if (json.isNull() || json.isUndefined()) {
            out.reset();
            return;
        }
        U value {};
        ApiCoder<U>::decode(json, value);
        out = std::move(value);
    }
    static void decode(codec::ParsedValue json, std::optional<U>& out)
    {
        if (json.isAbsent() || json.isNull()) {
            out.reset();
            return;
        }
        U value {};
        codec::decodeParsed<U>(json, value);
        out = std::move(value);
    }
    static QJsonValue encode(const std::optional<U>& value)
    {
        return value ? ApiCoder<U>::encode(*value) : QJsonValue(QJsonValue::Null);
    }
};

template<typename U> struct ApiCoder<QList<U>>
{
    static void decode(const QJsonValue& json, QList<U>& out) { codec::decodeList<U>(json, out); }
    static void decode(codec::ParsedValue json, QList<U>& out) { codec::decodeList<U>(json, out); }
    static QJsonValue encode(const QList<U>& value) { return codec::encodeList<U>(value); }
};

template<typename U> struct ApiCoder<std::vector<U>>
{
    static void decode(const QJsonValue& json, std::vector<U>& out) { codec::decodeList<U>(json, out); }
    static void decode(codec::ParsedValue json, std::vector<U>& out) { codec::decodeList<U>(json, out); }
    static QJsonValue encode(const std::vector<U>& value) { return codec::encodeList<U>(value); }
};

// A JSON object read as a map; its keys are data and stay as they are.
template<typename U> struct ApiCoder<QMap<QString, U>>
{
    static void decode(const QJsonValue& json, QMap<QString, U>& out)
    {
        if (!json.isObject())
            codec::throwTypeMismatch("an object", json);
        const QJsonObject object = json.toObject();
        out.clear();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            try {
                U value {};
                ApiCoder<U>::decode(it.value(), value);
                out.insert(it.key(), std::move(value));
            } catch (DecodingError& error) {
                error.prependKey(it.key());
                throw;
            }
        }
    }
    static void decode(codec::ParsedValue json, QMap<QString, U>& out)
    {
        if (!json.isObject())
            codec::throwTypeMismatch("an object", json);
        // Read in key order, the last of equal keys counting, as from a QJsonObject.
        QMap<QString, codec::ParsedValue> fields;
        json.forEachField(
            [&](std::string_view key, codec::ParsedValue value) { fields.insert(codec::utf8Text(key), value); });
        out.clear();
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            try {
                U value {};
                codec::decodeParsed<U>(it.value(), value);
                out.insert(it.key(), std::move(value));
            } catch (DecodingError& error) {
                error.prependKey(it.key());
                throw;
            }
        }
    }
    static QJsonValue encode(const QMap<QString, U>& value)
    {
        QJsonObject object;
        for (auto it = value.constBegin(); it != value.constEnd(); ++it)
            object.insert(it.key(), ApiCoder<U>::encode(it.value()));
        return object;
    }
};

template<typename T>
requires codec::DescribedEnum<T>
struct ApiCoder<T>
{
    static void decode(const QJsonValue& json, T& out)
    {
        if (!json.isString())
            codec::throwTypeMismatch("a string", json);
        const QString text = json.toString();
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
            if (!found && text == QLatin1StringView(enumerator.name)) {
                out = enumerator.value;
                found = true;
            }
        });
        if (!found)
            throw DecodingError(QStringLiteral("Unknown value \"%1\"").arg(text));
    }
    static void decode(codec::ParsedValue json, T& out)
    {
        if (!json.isString())
            codec::throwTypeMismatch("a string", json);
        const std::string_view text = json.utf8();
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
            if (!found && text == std::string_view(enumerator.name)) {
                out = enumerator.value;
                found = true;
            }
        });
        if (!found)
            throw DecodingError(QStringLiteral("Unknown value \"%1\"").arg(json.toString()));
    }
    static QJsonValue encode(T value)
    {
        QString text;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
            if (enumerator.value == value)
                text = QString::fromLatin1(enumerator.name);
        });
        return text;
    }
};

template<typename T>
requires codec::DescribedRecord<T>
struct ApiCoder<T>
{
    static void decode(const QJsonValue& json, T& out) { codec::decodeRecord(json, out); }
    static void decode(codec::ParsedValue json, T& out) { codec::decodeRecord(json, out); }
    static QJsonValue encode(const T& value) { return codec::encodeRecord(value); }
};

// The shared decoder of answers. Safe to use from any thread.
struct ApiDecoder
{
    // Reads a whole answer body; throws DecodingError.
    template<typename T> T decode(const QByteArray& body) const
    {
        T value {};
        if constexpr (std::is_same_v<T, RawBytes>)
            ApiCoder<RawBytes>::refuse();
        else if (const auto parsed = codec::ParsedAnswer::parse(body))
            codec::decodeParsed<T>(parsed->root(), value);
        else
            ApiCoder<T>::decode(codec::parseBody(body), value);
        return value;
    }
    // Reads a value already parsed (e.g. a field kept as QJsonValue).
    template<typename T> T decodeValue(const QJsonValue& json) const
    {
        T value {};
        ApiCoder<T>::decode(json, value);
        return value;
    }
};

// The shared encoder of request bodies: compact JSON, snake_case keys, absent
// optionals left out.
struct ApiEncoder
{
    template<typename T> QByteArray encode(const T& value) const { return codec::serialise(encodeValue(value)); }
    template<typename T> QJsonValue encodeValue(const T& value) const { return ApiCoder<T>::encode(value); }
};

inline constexpr ApiDecoder apiDecoder {};
inline constexpr ApiEncoder apiEncoder {};

} // namespace kirun
