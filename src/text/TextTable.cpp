#include "text/TextTable.h"

namespace outgrow {

const std::string& LocalizeData::Get(SystemLanguage language) const
{
    switch (language) {
    case SystemLanguage::Arabic: return Arabic;
    case SystemLanguage::ChineseSimplified: return ChineseSimplified;
    case SystemLanguage::ChineseTraditional: return ChineseTraditional;
    case SystemLanguage::French: return French;
    case SystemLanguage::German: return German;
    case SystemLanguage::Indonesian: return Indonesian;
    case SystemLanguage::Italian: return Italian;
    case SystemLanguage::Japanese: return Japanese;
    case SystemLanguage::Korean: return Korean;
    case SystemLanguage::Portuguese: return Portuguese;
    case SystemLanguage::Russian: return Russian;
    case SystemLanguage::Spanish: return Spanish;
    case SystemLanguage::Thai: return Thai;
    case SystemLanguage::Turkish: return Turkish;
    case SystemLanguage::Vietnamese: return Vietnamese;
    default: return English;
    }
}

TextTable::TextTable(std::string_view json)
{
    auto entries = FromJson<std::vector<LocalizeData>>(json);
    if (!entries) {
        Log::Fault("The text table is missing or unreadable");
        return;
    }
    for (LocalizeData& entry : *entries) {
        const auto key = EnumNamed<WORD_KEY>(entry.Key);
        if (key && !wordDic.try_emplace(*key, std::move(entry)).second)
            Log::Fault("The text table has two entries for {}", NameOf(*key));
    }
}

std::string TextTable::Get(SystemLanguage language, WORD_KEY key) const
{
    if (const auto entry = wordDic.find(key); entry != wordDic.end())
        return entry->second.Get(language);
    Log::Fault("The text table has no entry for {}", NameOf(key));
    return std::string(NameOf(key));
}

} // namespace outgrow
