/*
 * Splits the text of an enumeration's member list and numbers the members as the compiler does.
 * The names are views into the declaration, so its text must outlive them; the macro passes a
 * string literal.
 */
#include "engine/content/NamedEnum.h"

#include "engine/base/Log.h"

#include <charconv>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::vector<std::string_view> SplitArguments(std::string_view list)
{
    std::vector<std::string_view> entries;
    // A trailing comma adds no entry, while two commas in a row give an empty one.
    while (!Trimmed(list).empty()) {
        const size_t comma = list.find(',');
        entries.push_back(Trimmed(list.substr(0, comma)));
        list = comma == list.npos ? "" : list.substr(comma + 1);
    }
    return entries;
}

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration)
{
    std::vector<EnumMember> members;
    // Counts on from the last explicit value: "Normal, MidBoss = 10, Boss" gives 0, 10 and 11.
    int value = 0;
    for (const std::string_view entry : SplitArguments(declaration)) {
        const size_t equals = entry.find('=');
        if (equals != entry.npos) {
            const std::string_view digits = Trimmed(entry.substr(equals + 1));
            const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (parsed.ptr != digits.data() + digits.size())
                Log::Fault("the value of enumeration member '{}' is not a decimal literal", entry);
        }
        members.push_back({Trimmed(entry.substr(0, equals)), value++});
    }
    return members;
}

} // namespace engine
