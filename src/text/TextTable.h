#pragma once

#include "core/Engine.h"
#include "text/WordKey.h"

#include <mutex>

namespace outgrow {

/// All the game's texts, by key and language. Each language is read at its first look-up, so that a player pays only
/// for the languages that they see.
class TextTable {
public:
    /// The baked texts of the language of this `LanguageName`, a JSON object of texts by key's name; none for a
    /// language that has none.
    using Source = std::function<std::optional<std::string>(std::string_view language)>;

    explicit TextTable(Source source);

    /// A language without texts reads English; an empty text stays empty. A key without an entry is a fault, and
    /// reads as its own name.
    std::string Get(SystemLanguage language, WORD_KEY key) const;

private:
    using Texts = std::unordered_map<WORD_KEY, std::string>;

    /// None for a language without texts of its own.
    const std::optional<Texts>& Read(SystemLanguage language) const;

    Source source;
    mutable std::mutex mutex;
    mutable std::map<SystemLanguage, std::optional<Texts>> languages;
};

} // namespace outgrow
