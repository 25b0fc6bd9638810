#include "KirunKit/client/ApiCodingTree.h"

#include <QJsonArray>
#include <QJsonObject>

#include <limits>
#include <simdjson.h>

namespace kirun::codec {

namespace {

using Type = TreeNode::Type;

// Appends `element` and its contents; notes whether any number read as a
// double zero.
void append(const simdjson::dom::element& element, std::vector<TreeNode>& nodes, bool& doubleZero)
{
    const std::size_t at = nodes.size();
    nodes.emplace_back();
    TreeNode node;
    switch (element.type()) {
    case simdjson::dom::element_type::ARRAY: {
        node.type = Type::Array;
        // Held by name: a range over the temporary result would dangle.
        const simdjson::dom::array array = element.get_array().value_unsafe();
        for (const simdjson::dom::element child : array) {
            append(child, nodes, doubleZero);
            ++node.size;
        }
        break;
    }
    case simdjson::dom::element_type::OBJECT: {
        node.type = Type::Object;
        const simdjson::dom::object object = element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair field : object) {
            TreeNode key;
            key.type = Type::String;
            key.text = field.key.data();
            key.size = quint32(field.key.size());
            nodes.push_back(key);
            append(field.value, nodes, doubleZero);
            ++node.size;
        }
        break;
    }
    case simdjson::dom::element_type::INT64:
        node.type = Type::Integer;
        node.integer = element.get_int64().value_unsafe();
        break;
    case simdjson::dom::element_type::UINT64:
        node.type = Type::Unsigned;
        node.unsignedInteger = element.get_uint64().value_unsafe();
        break;
    case simdjson::dom::element_type::DOUBLE:
        node.type = Type::Double;
        node.number = element.get_double().value_unsafe();
        doubleZero = doubleZero || node.number == 0;
        break;
    case simdjson::dom::element_type::STRING: {
        node.type = Type::String;
        const std::string_view text = element.get_string().value_unsafe();
        node.text = text.data();
        node.size = quint32(text.size());
        break;
    }
    case simdjson::dom::element_type::BOOL:
        node.type = Type::Bool;
        node.flag = element.get_bool().value_unsafe();
        break;
    case simdjson::dom::element_type::NULL_VALUE:
        node.type = Type::Null;
        break;
    }
    node.span = quint32(nodes.size() - at);
    nodes[at] = node;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the text holds a number with a digit other than 0 that is so small
// it may read as zero. Qt's parser refuses such a number where simdjson reads
// 0, so these answers go to Qt's parser. Generous on purpose: a number near
// the edge is sent there too.
bool holdsVanishingNumber(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (p < end) {
        if (*p == '"') {
            for (++p; p < end && *p != '"'; ++p) {
                if (*p == '\\')
                    ++p;
            }
            ++p;
            continue;
        }
        if (!isDigit(*p) && *p != '-') {
            ++p;
            continue;
        }
        if (*p == '-')
            ++p;
        // The power of ten of the first digit that is not 0.
        qint64 integerDigits = 0;
        qint64 firstSignificant = std::numeric_limits<qint64>::max();
        for (; p < end && isDigit(*p); ++p) {
            if (*p != '0' && firstSignificant == std::numeric_limits<qint64>::max())
                firstSignificant = integerDigits;
            ++integerDigits;
        }
        qint64 power = firstSignificant == std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::max()
                                                                              : integerDigits - firstSignificant - 1;
        if (p < end && *p == '.') {
            qint64 place = 0;
            for (++p; p < end && isDigit(*p); ++p) {
                --place;
                if (*p != '0' && power == std::numeric_limits<qint64>::max())
                    power = place;
            }
        }
        qint64 exponent = 0;
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            const bool negative = p < end && *p == '-';
            if (p < end && (*p == '-' || *p == '+'))
                ++p;
            for (; p < end && isDigit(*p); ++p)
                exponent = std::min<qint64>(exponent * 10 + (*p - '0'), 1'000'000);
            if (negative)
                exponent = -exponent;
        }
        if (power != std::numeric_limits<qint64>::max() && power + exponent < -300)
            return true;
    }
    return false;
}

} // namespace

// The parser and the value list of one thread, kept from one answer to the
// next: fresh buffers for each answer cost more in page faults than the parse
// itself. An answer larger than this does not keep its buffers.
constexpr qsizetype keptBufferLimit = qsizetype { 8 } * 1024 * 1024;

struct ParsedAnswer::Texts
{
    simdjson::dom::parser parser;
    std::vector<TreeNode> nodes;
};

namespace {

thread_local std::unique_ptr<ParsedAnswer::Texts> threadTexts;

} // namespace

ParsedAnswer::~ParsedAnswer()
{
    if (!m_texts)
        return;
    m_texts->nodes = std::move(m_nodes);
    m_texts->nodes.clear();
    if (!threadTexts && m_bytes <= keptBufferLimit)
        threadTexts = std::move(m_texts);
}

std::unique_ptr<ParsedAnswer> ParsedAnswer::parse(const QByteArray& bytes)
{
    std::unique_ptr<ParsedAnswer> answer(new ParsedAnswer);
    // An answer read while another is being read gets buffers of its own.
    answer->m_texts = threadTexts ? std::move(threadTexts) : std::make_unique<Texts>();
    answer->m_bytes = bytes.size();
    answer->m_nodes = std::move(answer->m_texts->nodes);

    simdjson::dom::element root;
    if (answer->m_texts->parser.parse(bytes.constData(), std::size_t(bytes.size())).get(root) != simdjson::SUCCESS)
        return nullptr;
    bool doubleZero = false;
    append(root, answer->m_nodes, doubleZero);
    if (doubleZero && holdsVanishingNumber(bytes))
        return nullptr;
    return answer;
}

QJsonValue ParsedValue::toJsonValue() const
{
    if (!m_node)
        return QJsonValue(QJsonValue::Undefined);
    switch (m_node->type) {
    case Type::Null:
        return QJsonValue(QJsonValue::Null);
    case Type::Bool:
        return m_node->flag;
    case Type::Integer:
        return m_node->integer;
    case Type::Unsigned:
    case Type::Double:
        return toDouble();
    case Type::String:
        return toString();
    case Type::Array: {
        QJsonArray array;
        forEachElement([&](ParsedValue element) { array.append(element.toJsonValue()); });
        return array;
    }
    case Type::Object: {
        QJsonObject object;
        // Inserting replaces: the last of equal keys counts, as in Qt's parser.
        forEachField(
            [&](std::string_view key, ParsedValue value) { object.insert(utf8Text(key), value.toJsonValue()); });
        return object;
    }
    }
    return {};
}

} // namespace kirun::codec
