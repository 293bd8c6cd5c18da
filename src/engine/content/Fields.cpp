/*
 * Moves values between content nodes and typed fields known by their address. A `FieldList`
 * matches names or positions to fields and hands each value to its type's functions, while the
 * codec functions handle single values and call `Fail` on a node that does not fit. Stored data is
 * read more loosely: unknown members, surplus elements and unnamed enum numbers do not fail.
 */
#include "engine/content/Fields.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(const Node& node)
{
    // The number must use up the whole text: `12px` stops at the `p`, and `3.0` read as a whole
    // number stops at the dot, so both give nothing.
    Number value{};
    const char* end = node.text.data() + node.text.size();
    const auto result = std::from_chars(node.text.data(), end, value);
    if (node.kind != Node::Kind::Plain || result.ec != std::errc() || result.ptr != end)
        return {};
    return value;
}

/// JSON has no infinity and no NaN.
template <class Float>
Node WriteFinite(Float value)
{
    // NaN is written as 0, and infinity as the largest finite value of the type.
    constexpr Float largest = std::numeric_limits<Float>::max();
    return Node::Plain(fmt::to_string(std::isnan(value) ? Float() : Clamp(value, -largest, largest)));
}

} // namespace

Object& ReadContext::FindObject(const Node& path) const
{
    path.Fail("only a template can refer to an object");
}

FieldList Field::Parts() const
{
    FieldList parts;
    type->listParts(value, parts);
    return parts;
}

std::string_view FieldList::TakeName(std::string_view& names)
{
    // From `kills, Base::time` the first call takes `kills`; the second cuts after the last space
    // or colon and takes `time`.
    const size_t comma = names.find(',');
    const std::string_view spelling = names.substr(0, comma);
    names = comma == names.npos ? "" : names.substr(comma + 1);
    return spelling.substr(spelling.find_last_of(" :") + 1);
}

const Field* FieldList::Find(std::string_view name) const
{
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

void FieldList::ReadMember(const Node& member, const ReadContext& context) const
{
    if (const Field* field = Find(member.key)) {
        field->Read(member, context);
    } else if (!context.isStoredData) {
        std::string known;
        for (const Field& other : fields)
            known += fmt::format(" {}", other.name);
        member.Fail(fmt::format("unknown field '{}'; there are:{}", member.key, known));
    }
}

void FieldList::ReadMap(const Node& map, const ReadContext& context) const
{
    // Fields that the map does not mention keep their values, so defaults survive.
    for (const Node& member : map.Map())
        ReadMember(member, context);
}

void FieldList::ReadList(const Node& list, const ReadContext& context) const
{
    const std::vector<Node>& items = list.List();
    if (items.size() > fields.size() && !context.isStoredData)
        list.Fail(fmt::format("expected at most {} values", fields.size()));
    // A short list leaves the remaining fields untouched; with three fields, five stored items
    // fill just the three.
    for (size_t i = 0; i < std::min(items.size(), fields.size()); ++i)
        fields[i].Read(items[i], context);
}

Node FieldList::WriteMap() const
{
    Node map = WriteList();
    map.kind = Node::Kind::Map;
    for (size_t i = 0; i < fields.size(); ++i)
        map.items[i].key = fields[i].name;
    return map;
}

Node FieldList::WriteList() const
{
    Node list{.kind = Node::Kind::List};
    list.items.reserve(fields.size());
    for (const Field& field : fields)
        list.items.push_back(field.Write());
    return list;
}

namespace codec {

bool ReadBool(const Node& node)
{
    const std::string& text = node.Scalar();
    if (text != "true" && text != "false" && text != "1" && text != "0")
        node.Fail("expected true or false");
    return text == "true" || text == "1";
}

int64_t ReadInteger(const Node& node, int64_t min, int64_t max)
{
    // The limits are those of the type the caller casts to, so the cast cannot overflow: an
    // unsigned 8-bit field takes 255 and fails on 256.
    const auto value = Parse<int64_t>(node);
    if (!value || *value < min || *value > max)
        node.Fail(fmt::format("expected a whole number from {} to {}", min, max));
    return *value;
}

float ReadFloat(const Node& node)
{
    // `1e39` is beyond a float, so it is read again as a double and clamped to the largest float.
    // Text that is no number fails there.
    if (const auto value = Parse<float>(node); value && std::isfinite(*value))
        return *value;
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(Clamp(ReadDouble(node), -largest, largest));
}

double ReadDouble(const Node& node)
{
    const auto value = Parse<double>(node);
    if (!value || !std::isfinite(*value))
        node.Fail("expected a number");
    return *value;
}

int ReadEnum(const Node& node, std::span<const EnumMember> members, const ReadContext& context)
{
    // With members 0 and 1, a 2 is kept from stored data but fails in content. For a name,
    // `number` is empty and equals no member's value.
    const auto number = Parse<int>(node);
    if (number && (context.isStoredData || members.empty()))
        return *number;
    std::string known;
    for (const EnumMember& member : members) {
        if (member.name == node.Scalar() || member.value == number)
            return member.value;
        known += fmt::format(" {}", member.name);
    }
    node.Fail(fmt::format("'{}' is not one of:{:.400}", node.text, known));
}

Color ReadColor(const Node& node)
{
    if (node.IsList() && (node.items.size() == 3 || node.items.size() == 4)) {
        const auto channels = ReadAs<std::vector<float>>(node);
        return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    }
    const auto color = Color::Parse(node.Scalar());
    if (!color)
        node.Fail(fmt::format("'{}' is not a colour", node.text));
    return *color;
}

void ReadNumbers(const Node& node, std::span<float> numbers)
{
    // A lone 2 fills a Vec3 with 2, 2, 2, and a list of two fails before anything is written. A
    // bad number within a list throws after those before it are stored.
    if (!node.IsScalar() && node.List().size() != numbers.size())
        node.Fail(fmt::format("expected {} numbers, or one for all", numbers.size()));
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = ReadFloat(node.IsScalar() ? node : node.items[i]);
}

Node WriteNumber(int64_t value)
{
    return Node::Plain(fmt::to_string(value));
}

Node WriteNumber(float value)
{
    // Written as a float, 0.1 stays `0.1`; widened to a double first, it would gain stray digits.
    return WriteFinite(value);
}

Node WriteNumber(double value)
{
    return WriteFinite(value);
}

} // namespace codec
} // namespace engine
