#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Finds the words in Latin letters that a label shows and that neither the game's table has in the player's language
/// nor a list of fixed words holds: English captions that were never given to the translators. A language in Latin
/// letters shares many words with English, so it is the others that find most.
class WordCheck {
public:
    /// The list has one word or name a line, and comments after "#".
    explicit WordCheck(const std::filesystem::path& fixedWords);

    /// In the order in which the text has them, each once.
    std::vector<std::string> Unknown(std::string_view text);

private:
    void LearnTableOf(int language);

    std::set<std::string> fixed;
    std::set<std::string> table;
    int tableLanguage = -1;
};

} // namespace playtest
