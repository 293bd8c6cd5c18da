#include "engine/device/SystemLanguage.h"

namespace engine {
namespace {

struct Row {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};

using enum SystemLanguage;

constexpr Row rows[] = {
    {English, "English", "en"},
    {Arabic, "Arabic", "ar"},
    {ChineseSimplified, "ChineseSimplified", "zh"},
    {ChineseTraditional, "ChineseTraditional", "zh"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Indonesian, "Indonesian", "id"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Portuguese, "Portuguese", "pt"},
    {Russian, "Russian", "ru"},
    {Spanish, "Spanish", "es"},
    {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},
    {Vietnamese, "Vietnamese", "vi"},
    {Unknown, "Unknown", ""},
};

} // namespace

std::string_view LanguageName(SystemLanguage language)
{
    const Row* row = std::ranges::find(rows, language, &Row::language);
    return row == std::end(rows) ? LanguageName(Unknown) : row->name;
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name)
{
    const Row* row = std::ranges::find(rows, name, &Row::name);
    return row == std::end(rows) ? std::nullopt : std::optional(row->language);
}

SystemLanguage LanguageOfLocale(std::string_view code, std::string_view country)
{
    if (code == "zh" && (country == "TW" || country == "HK" || country == "MO"))
        return ChineseTraditional;
    const Row* row = std::ranges::find(rows, code, &Row::code);
    return row == std::end(rows) ? Unknown : row->language;
}

} // namespace engine
