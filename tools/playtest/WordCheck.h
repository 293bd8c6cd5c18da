#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// Finds the words in Latin letters that a label shows and that neither the game's table has in the player's language
/// nor a list of fixed texts holds: English captions that were never given to the translators. A language in Latin
/// letters shares many words with English, so it is the others that find most.
class WordCheck {
public:
    /// The list has fixed texts and names as a screen shows them, one a line or several parted by " | ", and lines of
    /// comment that begin with "#". A fixed text lets through only itself, whole and in its own case: not a word of it
    /// that stands alone, nor a word that merely begins or ends with it.
    explicit WordCheck(const std::filesystem::path& fixedWords);

    /// In the order in which the text has them, each once.
    std::vector<std::string> Unknown(std::string_view text);

private:
    void LearnTableOf(int language);

    std::vector<std::string> fixed;
    std::set<std::string> table;
    int tableLanguage = -1;
};

} // namespace playtest
