#pragma once

// The answer tree the codec reads records from: simdjson parses the bytes and
// leaves them in one flat list of values that the record coders walk without
// building Qt's JSON objects first. Texts stay UTF-8 until a member takes them.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringDecoder>
#include <QtGlobal>

#include <memory>
#include <string_view>
#include <vector>

namespace kirun::codec {

// UTF-8 of an answer as text: a leading U+FEFF is a character of it, as Qt's
// own parser keeps it, where QString::fromUtf8 would take it for a mark.
inline QString utf8Text(const char* text, qsizetype size)
{
    if (size < 3 || std::string_view(text, 3) != "\xEF\xBB\xBF")
        return QString::fromUtf8(text, size);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(utf8.decode(QByteArrayView(text, size)));
}
inline QString utf8Text(std::string_view text)
{
    return utf8Text(text.data(), qsizetype(text.size()));
}

// One value of a parsed answer. A container is followed by its contents: an
// array's elements, an object's fields as key, value, key, value …
struct TreeNode
{
    enum class Type : quint8 { Null, Bool, Integer, Unsigned, Double, String, Array, Object };

    Type type = Type::Null;
    quint32 size = 0; // elements of an array, fields of an object, bytes of a string
    quint32 span = 1; // nodes this value takes, itself included: the next sibling is `this + span`
    union {
        bool flag;
        qint64 integer;
        quint64 unsignedInteger; // only above the range of qint64
        double number;
        const char* text; // UTF-8, owned by the tree
    };
};

// A view of one value of a parsed answer; a null view stands for a key that is
// not there. Never converts to a QJsonValue by itself: toJsonValue does.
class ParsedValue
{
public:
    ParsedValue() = default;
    explicit ParsedValue(const TreeNode* node)
        : m_node(node)
    { }

    bool isAbsent() const { return !m_node; }
    TreeNode::Type type() const { return m_node->type; }
    bool is(TreeNode::Type type) const { return m_node && m_node->type == type; }
    bool isNull() const { return is(TreeNode::Type::Null); }
    bool isString() const { return is(TreeNode::Type::String); }
    bool isBool() const { return is(TreeNode::Type::Bool); }
    bool isArray() const { return is(TreeNode::Type::Array); }
    bool isObject() const { return is(TreeNode::Type::Object); }
    bool isNumber() const
    {
        return is(TreeNode::Type::Integer) || is(TreeNode::Type::Unsigned) || is(TreeNode::Type::Double);
    }

    bool toBool() const { return m_node->flag; }
    std::string_view utf8() const { return { m_node->text, m_node->size }; }
    QString toString() const { return utf8Text(m_node->text, qsizetype(m_node->size)); }
    double toDouble() const
    {
        switch (m_node->type) {
        case TreeNode::Type::Integer:
            return double(m_node->integer);
        case TreeNode::Type::Unsigned:
            return double(m_node->unsignedInteger);
        default:
            return m_node->number;
        }
    }
    // A whole number that fits 64 bits, as Qt reads one: an integer, or a
    // double with no fraction inside the range. False for anything else.
    bool toInteger(qint64* out) const
    {
        if (is(TreeNode::Type::Integer)) {
            *out = m_node->integer;
            return true;
        }
        if (!is(TreeNode::Type::Double))
            return false;
        const double d = m_node->number;
        // -2^63 <= d < 2^63, both bounds exact in a double.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
            return false;
        *out = qint64(d);
        return double(*out) == d;
    }

    // Elements of an array, fields of an object.
    quint32 size() const { return m_node->size; }
    template<typename Visit> void forEachElement(Visit&& visit) const
    {
        const TreeNode* child = m_node + 1;
        for (quint32 i = 0; i < m_node->size; ++i, child += child->span)
            visit(ParsedValue(child));
    }
    // Fields in the order of the text, duplicates included.
    template<typename Visit> void forEachField(Visit&& visit) const
    {
        const TreeNode* key = m_node + 1;
        for (quint32 i = 0; i < m_node->size; ++i) {
            const TreeNode* value = key + 1;
            visit(std::string_view(key->text, key->size), ParsedValue(value));
            key = value + value->span;
        }
    }

    // The same value as Qt's parser gives it (the last of duplicate keys
    // counts); Undefined for an absent value.
    QJsonValue toJsonValue() const;

private:
    const TreeNode* m_node = nullptr;
};

// A whole answer as simdjson reads it.
class ParsedAnswer
{
public:
    ~ParsedAnswer();
    // None when simdjson refuses the bytes, or when they hold something that
    // Qt's parser reads otherwise (a number too small to be told from zero):
    // the caller then reads them as before, with Qt's parser and its errors.
    static std::unique_ptr<ParsedAnswer> parse(const QByteArray& bytes);

    ParsedValue root() const { return ParsedValue(m_nodes.data()); }

    struct Texts;

private:
    ParsedAnswer() = default;
    std::vector<TreeNode> m_nodes;
    std::unique_ptr<Texts> m_texts; // the parser, which owns the texts
    qsizetype m_bytes = 0;
};

} // namespace kirun::codec
