#include "text/WordKey.h"

#include <unordered_map>

namespace outgrow {
namespace {

constexpr std::string_view names[] = {
#define WORD(key) #key,
#include "text/WordKeys.inc"
#undef WORD
};

std::unordered_map<std::string_view, WORD_KEY> KeysByName()
{
    std::unordered_map<std::string_view, WORD_KEY> keys;
    for (size_t index = 0; index < std::size(names); ++index)
        keys.emplace(names[index], static_cast<WORD_KEY>(index));
    return keys;
}

} // namespace

std::string_view WordKeyName(WORD_KEY key)
{
    return names[static_cast<size_t>(key)];
}

std::optional<WORD_KEY> WordKeyNamed(std::string_view name)
{
    static const auto keys = KeysByName();
    const auto found = keys.find(name);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

size_t WordKeyCount()
{
    return std::size(names);
}

} // namespace outgrow
