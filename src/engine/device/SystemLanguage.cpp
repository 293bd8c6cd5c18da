/*
 * Translates between language values, their names and their tags by searching one constant table
 * with a row for each language. Chinese is the one language for which the country decides the
 * result. A search that matches nothing ends at the end of the table, and each function turns that
 * into its own fallback.
 */
#include "engine/device/SystemLanguage.h"

namespace engine {
namespace {

struct Row {
    SystemLanguage language;
    std::string_view name;
    std::string_view tag;
};

using enum SystemLanguage;

constexpr Row rows[] = {
    {English, "English", "en"},
    {Arabic, "Arabic", "ar"},
    {ChineseSimplified, "ChineseSimplified", "zh-CN"},
    {ChineseTraditional, "ChineseTraditional", "zh-TW"},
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
    // A value outside the enumeration takes the name of `Unknown`. The second call ends the
    // recursion because the table has a row for it.
    return row == std::end(rows) ? LanguageName(Unknown) : row->name;
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name)
{
    const Row* row = std::ranges::find(rows, name, &Row::name);
    return row == std::end(rows) ? std::nullopt : std::optional(row->language);
}

std::string_view LanguageTag(SystemLanguage language)
{
    const Row* row = std::ranges::find(rows, language, &Row::language);
    return row == std::end(rows) ? "" : row->tag;
}

SystemLanguage LanguageOfLocale(std::string_view code, std::string_view country)
{
    // The table holds no bare "zh", so Chinese is decided here, and any other country gives the
    // simplified form.
    if (code == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    const Row* row = std::ranges::find(rows, code, &Row::tag);
    return row == std::end(rows) ? Unknown : row->language;
}

} // namespace engine
