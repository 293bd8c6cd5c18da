#pragma once

#include "core/Engine.h"
#include "text/WordKey.h"

namespace outgrow {

/// One entry of the text table: a key and its text in every language. The baked table also carries notes for
/// translators, which the game passes over.
struct LocalizeData {
    std::string Key;
    std::string Arabic, ChineseSimplified, ChineseTraditional, English, French, German, Indonesian, Italian, Japanese,
        Korean, Portuguese, Russian, Spanish, Thai, Turkish, Vietnamese;
    FIELDS(Key, Arabic, ChineseSimplified, ChineseTraditional, English, French, German, Indonesian, Italian, Japanese,
           Korean, Portuguese, Russian, Spanish, Thai, Turkish, Vietnamese)

    /// A language that the game does not offer reads English; an empty cell stays empty.
    const std::string& Get(SystemLanguage language) const;
};

/// All the game's texts, by key and language.
class TextTable {
public:
    /// Reads a JSON array of entries. Entries with an unknown key are passed over, and of two with one key the first
    /// holds.
    explicit TextTable(std::string_view json);

    /// A key without an entry is a fault, and reads as its own name.
    std::string Get(SystemLanguage language, WORD_KEY key) const;

private:
    std::unordered_map<WORD_KEY, LocalizeData> wordDic;
};

} // namespace outgrow
