#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members content can write by name. Explicit values must be decimal literals:
///     NAMED_ENUM(Rank, Normal, MidBoss = 10, Boss = 20);
#define NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM(inline, Name, __VA_ARGS__)
/// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) ENGINE_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_NAMED_ENUM(linkage, Name, ...)                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] linkage std::span<const ::engine::EnumMember> EnumMembers(Name)                                   \
    {                                                                                                                  \
        static const auto members = ::engine::ParseEnumMembers(#__VA_ARGS__);                                          \
        return members;                                                                                                \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

struct EnumMember {
    std::string_view name;
    int value = 0;
};

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumMembers(value); };

/// The comma-separated entries of a macro's argument list, trimmed.
std::vector<std::string_view> SplitArguments(std::string_view list);
std::vector<EnumMember> ParseEnumMembers(std::string_view declaration);

/// Empty for a value that no member has.
template <NamedEnum Enum>
std::string_view NameOf(Enum value)
{
    for (const EnumMember& member : EnumMembers(value)) {
        if (member.value == static_cast<int>(value))
            return member.name;
    }
    return {};
}

template <NamedEnum Enum>
std::optional<Enum> EnumNamed(std::string_view name)
{
    for (const EnumMember& member : EnumMembers(Enum{})) {
        if (member.name == name)
            return static_cast<Enum>(member.value);
    }
    return {};
}

/// Every member, in declared order.
template <NamedEnum Enum>
std::vector<Enum> EnumValues()
{
    std::vector<Enum> values;
    for (const EnumMember& member : EnumMembers(Enum{}))
        values.push_back(static_cast<Enum>(member.value));
    return values;
}

} // namespace engine
