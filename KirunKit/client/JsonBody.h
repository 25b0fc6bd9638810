#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kirun {

// One value of a jsonBody map: a string, integer, boolean, list or map, or
// absent. Optionals convert directly, so a builder writes
// jsonBody({{u"cid"_s, cid}, {u"password"_s, password}}) with password a
// std::optional<QString>, and an unset password is not sent at all.
class JsonBodyValue
{
public:
    JsonBodyValue(std::nullopt_t) { }
    JsonBodyValue(const QString& text)
        : m_value(text)
    { }
    JsonBodyValue(const char16_t* text)
        : m_value(QString::fromUtf16(text))
    { }
    JsonBodyValue(bool flag)
        : m_value(flag)
    { }
    template<std::integral I>
    requires(!std::same_as<I, bool>) JsonBodyValue(I number)
        : m_value(qint64(number))
    { }
    JsonBodyValue(const QStringList& list)
        : m_value(QJsonArray::fromStringList(list))
    { }
    JsonBodyValue(const QJsonArray& array)
        : m_value(array)
    { }
    JsonBodyValue(const QJsonObject& object)
        : m_value(object)
    { }
    JsonBodyValue(const QJsonValue& value)
        : m_value(value)
    { }
    template<typename T> JsonBodyValue(const std::optional<T>& value)
    {
        if (value)
            m_value = JsonBodyValue(*value).m_value;
    }

    const std::optional<QJsonValue>& value() const { return m_value; }

private:
    std::optional<QJsonValue> m_value;
};

// A compact JSON object of the present entries; absent ones are left out,
// never sent as null. Keys are written as given (no case conversion).
QByteArray jsonBody(std::initializer_list<std::pair<QString, JsonBodyValue>> entries);

} // namespace kirun
