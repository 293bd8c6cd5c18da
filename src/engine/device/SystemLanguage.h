#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The language a device is set to. Every language not listed is `Unknown`.
enum class SystemLanguage {
    English,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
    Unknown,
};

/// The member's own name, such as "German".
std::string_view LanguageName(SystemLanguage language);
std::optional<SystemLanguage> LanguageNamed(std::string_view name);

/// A tag such as "de" or "zh-TW"; empty for `Unknown`.
std::string_view LanguageTag(SystemLanguage language);
/// The language of a locale such as ("pt", "BR"). The country may be empty.
SystemLanguage LanguageOfLocale(std::string_view code, std::string_view country);

} // namespace engine
