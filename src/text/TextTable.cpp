#include "text/TextTable.h"

namespace outgrow {

TextTable::TextTable(Source source) : source(std::move(source)) {}

const std::optional<TextTable::Texts>& TextTable::Read(SystemLanguage language) const
{
    if (const auto read = languages.find(language); read != languages.end())
        return read->second;

    // The empty entry is made before reading, so a language without texts is remembered and its
    // source is not asked again.
    std::optional<Texts>& texts = languages[language];
    const std::optional<std::string> json = source(LanguageName(language));
    if (!json && language != SystemLanguage::English)
        return texts;
    const auto byName = FromJson<std::map<std::string, std::string>>(json.value_or(""));
    if (!byName) {
        Log::Fault("The texts in {} are missing or unreadable", LanguageName(language));
        if (language != SystemLanguage::English)
            return texts;
    }
    // English gets a table even when its file fails, so Get can dereference it.
    texts.emplace();
    if (byName) {
        for (const EnumMember& member : EnumMembers(WORD_KEY{}))
            if (const auto found = byName->find(std::string(member.name)); found != byName->end())
                texts->emplace(static_cast<WORD_KEY>(member.value), found->second);
    }
    return texts;
}

std::string TextTable::Get(SystemLanguage language, WORD_KEY key) const
{
    const std::scoped_lock lock(mutex);
    // This reference survives loading English, since std::map does not move its elements.
    const std::optional<Texts>& own = Read(language);
    const Texts& texts = own ? *own : *Read(SystemLanguage::English);
    if (const auto text = texts.find(key); text != texts.end())
        return text->second;
    Log::Fault("The text table has no entry for {}", NameOf(key));
    return std::string(NameOf(key));
}

} // namespace outgrow
