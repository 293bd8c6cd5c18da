#pragma once

// One list of fields per record or component drives loading, copying, JSON and probes.
//
// A field is a number, bool, std::string, enumeration, Vec2/3/4, Color, Ref<T>, another record, or a std::vector,
// std::array, std::optional or text-keyed std::map of these. Any other type joins in by offering
// `static T FromNode(const Node&)` and, if it is ever written, `Node ToNode() const`.

#include "engine/content/NamedEnum.h"
#include "engine/content/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

/// Lists a record's fields, in stored order:  struct Stats { int kills = 0; double time = 0; FIELDS(kills, time) };
#define FIELDS(...)                                                                                                    \
    template <class List>                                                                                              \
    void ListFields(List& fieldList)                                                                                   \
    {                                                                                                                  \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

/// Lists the fields of `Base`, then these.
#define DERIVED_FIELDS(Base, ...)                                                                                      \
    template <class List>                                                                                              \
    void ListFields(List& fieldList)                                                                                   \
    {                                                                                                                  \
        Base::ListFields(fieldList);                                                                                   \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                        \
    }

namespace engine {

class FieldList;
class Object;

/// What is being read, and how references in it are found.
class ReadContext {
public:
    /// Stored data may be older, newer or damaged: unknown members and surplus elements are passed over.
    bool isStoredData = false;

    virtual ~ReadContext() = default;
    virtual Object& FindObject(const Node& path) const;
};

/// How to handle a value of one type, given only its address.
struct FieldType {
    void (*read)(void* value, const Node& node, const ReadContext& context);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from);
    /// Adds a record's fields or a container's elements; nothing for a single value.
    void (*listParts)(void* value, FieldList& parts);
    /// The value is a Ref of some kind.
    bool isReference;
};

struct Field {
    std::string_view name;
    void* value = nullptr;
    const FieldType* type = nullptr;

    void Read(const Node& node, const ReadContext& context = {}) const { type->read(value, node, context); }
    Node Write() const { return type->write(value); }
    FieldList Parts() const;
};

template <class T>
const FieldType& FieldTypeOf();

class FieldList {
public:
    /// `names` is the comma-separated spelling of `values`, and must outlive the list.
    template <class... T>
    void Add([[maybe_unused]] std::string_view names, T&... values)
    {
        (fields.push_back({TakeName(names), &values, &FieldTypeOf<T>()}), ...);
    }

    const Field* Find(std::string_view name) const;
    const Field& operator[](size_t index) const { return fields[index]; }
    size_t size() const { return fields.size(); }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

    /// Reads one member of a map into the field of its name.
    void ReadMember(const Node& member, const ReadContext& context) const;
    void ReadMap(const Node& map, const ReadContext& context) const;
    void ReadList(const Node& list, const ReadContext& context) const;
    Node WriteMap() const;
    Node WriteList() const;

private:
    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> fields;
};

template <class T>
concept Record = requires(T record, FieldList list) { record.ListFields(list); };

namespace codec {

bool ReadBool(const Node& node);
int64_t ReadInteger(const Node& node, int64_t min, int64_t max);
float ReadFloat(const Node& node);
double ReadDouble(const Node& node);
int ReadEnum(const Node& node, std::span<const EnumMember> members, const ReadContext& context);
Color ReadColor(const Node& node);
/// A list of exactly these many numbers, or one number for all.
void ReadNumbers(const Node& node, std::span<float> numbers);
Node WriteNumber(int64_t value);
Node WriteNumber(float value);
Node WriteNumber(double value);

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;
template <class T>
concept Sequence = requires(T list) { list[0], list.begin(); } && !std::same_as<T, std::string>;
template <class T>
concept Dictionary = requires { typename T::mapped_type; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Reference = requires { typename T::Target; };

template <class T>
void ListParts(T& value, FieldList& parts)
{
    if constexpr (Record<T>) {
        value.ListFields(parts);
    } else if constexpr (Vector<T>) {
        for (int i = 0; i < T::length(); ++i)
            parts.Add(std::string_view("xyzw").substr(i, 1), value[i]);
    } else if constexpr (Dictionary<T>) {
        for (auto& [name, element] : value)
            parts.Add(name, element);
    } else if constexpr (Optional<T>) {
        if (value)
            parts.Add("value", *value);
    } else if constexpr (Sequence<T> && !std::same_as<T, std::vector<bool>>) {
        for (auto& element : value)
            parts.Add("", element);
    }
}

template <class T>
FieldList PartsOf(const T& value)
{
    FieldList parts;
    ListParts(const_cast<T&>(value), parts);
    return parts;
}

/// A null node leaves the value as it is.
template <class T>
void Read(T& value, const Node& node, const ReadContext& context)
{
    if (node.IsNull())
        return;
    if constexpr (requires { T::FromNode(node); }) {
        value = T::FromNode(node);
    } else if constexpr (Reference<T>) {
        value = T::Within(context.FindObject(node), node);
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadBool(node);
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(int64_t), int64_t, T>>;
        value = static_cast<T>(ReadInteger(node, Limits::min(), Limits::max()));
    } else if constexpr (std::same_as<T, float>) {
        value = ReadFloat(node);
    } else if constexpr (std::same_as<T, double>) {
        value = ReadDouble(node);
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(node, EnumMembers(value), context));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(node, {}, context));
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.Scalar();
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(node);
    } else if constexpr (Vector<T>) {
        ReadNumbers(node, {&value.x, static_cast<size_t>(T::length())});
    } else if constexpr (Record<T>) {
        PartsOf(value).ReadMap(node, context);
    } else if constexpr (Optional<T>) {
        Read(value.emplace(), node, context);
    } else if constexpr (Dictionary<T>) {
        for (const Node& member : node.Map())
            Read(value[member.key], member, context);
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Node& item : node.List()) {
            typename T::value_type element{};
            Read(element, item, context);
            value.push_back(std::move(element));
        }
    } else {
        static_assert(Sequence<T>, "this type cannot be a field");
        PartsOf(value).ReadList(node, context);
    }
}

template <class T>
Node Write(const T& value)
{
    if constexpr (requires { value.ToNode(); }) {
        return value.ToNode();
    } else if constexpr (std::same_as<T, bool> || Reference<T>) {
        return Node::Plain(value ? "true" : "false");
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return WriteNumber(static_cast<int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        return WriteNumber(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return {.kind = Node::Kind::Text, .text = value};
    } else if constexpr (std::same_as<T, Color>) {
        return Write("#" + value.ToHex());
    } else if constexpr (Vector<T>) {
        return PartsOf(value).WriteList();
    } else if constexpr (Record<T> || Dictionary<T>) {
        return PartsOf(value).WriteMap();
    } else if constexpr (Optional<T>) {
        return value ? Write(*value) : Node{};
    } else if constexpr (Sequence<T>) {
        Node list{.kind = Node::Kind::List};
        for (const auto& element : value)
            list.items.push_back(Write(element));
        return list;
    } else {
        return {};
    }
}

} // namespace codec

template <class T>
const FieldType& FieldTypeOf()
{
    static constexpr FieldType type{
        [](void* value, const Node& node, const ReadContext& context) {
            codec::Read(*static_cast<T*>(value), node, context);
        },
        [](const void* value) { return codec::Write(*static_cast<const T*>(value)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, FieldList& parts) { codec::ListParts(*static_cast<T*>(value), parts); },
        codec::Reference<T>,
    };
    return type;
}

/// Reads a piece of content as a value of any field type. Throws a ContentError.
template <class T>
T ReadAs(const Node& node)
{
    T value{};
    codec::Read(value, node, {});
    return value;
}

} // namespace engine
