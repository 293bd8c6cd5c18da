#include "playtest/WordCheck.h"

#include "game/GameController.h"
#include "text/LanguageManager.h"

#include <fstream>

namespace playtest {
namespace {

bool IsLatinLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'\u00C0' && c <= U'\u024F' && c != U'×' && c != U'÷') || (c >= U'\u1E00' && c <= U'\u1EFF');
}

/// Upper and lower case count as one.
std::string Folded(std::string word)
{
    std::ranges::transform(word, word.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return word;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t';
}

/// A file's path (from the root, or through two folders or more) or an address is no caption, and has no words; two
/// words joined by one slash are words.
std::string WithoutPaths(std::string_view text)
{
    std::string withoutPaths(text);
    for (size_t at = withoutPaths.find('/'); at != std::string::npos; at = withoutPaths.find('/', at + 1)) {
        size_t begin = at;
        size_t end = at;
        while (begin > 0 && !IsSpace(withoutPaths[begin - 1]))
            --begin;
        while (end < withoutPaths.size() && !IsSpace(withoutPaths[end]))
            ++end;
        const std::string_view token = std::string_view(withoutPaths).substr(begin, end - begin);
        if (token.starts_with('/') || std::ranges::count(token, '/') >= 2 ||
            token.find("://") != std::string_view::npos)
            withoutPaths.replace(begin, end - begin, end - begin, ' ');
    }
    return withoutPaths;
}

/// Words of two letters or more: a lone letter is a unit or a button's name more often than a word.
std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    int letters = 0;
    const auto close = [&] {
        if (letters >= 2)
            words.push_back(Folded(word));
        word.clear();
        letters = 0;
    };
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t c = engine::Utf8::TakeFirst(text);
        if (!IsLatinLetter(c)) {
            close();
            continue;
        }
        word.append(rest.substr(0, rest.size() - text.size()));
        ++letters;
    }
    close();
    return words;
}

/// Line breaks and runs of spaces count as one space, since a screen breaks a fixed text where it must.
std::string OneSpaced(std::string_view text)
{
    std::string spaced;
    for (const char c : text) {
        if (!IsSpace(c))
            spaced += c;
        else if (!spaced.empty() && spaced.back() != ' ')
            spaced += ' ';
    }
    while (!spaced.empty() && spaced.back() == ' ')
        spaced.pop_back();
    return spaced;
}

bool StartsWithLetter(std::string_view text)
{
    return !text.empty() && IsLatinLetter(engine::Utf8::TakeFirst(text));
}

bool EndsInLetter(std::string_view text)
{
    size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0) == 0x80) {
    }
    return StartsWithLetter(text.substr(start));
}

} // namespace

WordCheck::WordCheck(const std::filesystem::path& fixedWords)
{
    std::ifstream file(fixedWords);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", fixedWords.string()));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#'))
            continue;
        for (size_t begin = 0; begin <= line.size();) {
            const size_t end = std::min(line.find(" | ", begin), line.size());
            if (std::string text = OneSpaced(line.substr(begin, end - begin)); !text.empty())
                fixed.push_back(std::move(text));
            begin = end + 3;
        }
    }
    // The longest first, so that a fixed text is not cut short by a shorter one inside it.
    std::ranges::sort(fixed, std::greater{}, &std::string::size);
}

void WordCheck::LearnTableOf(int language)
{
    table.clear();
    tableLanguage = language;
    for (const engine::EnumMember& member : outgrow::EnumMembers(outgrow::WORD_KEY{})) {
        const auto key = static_cast<outgrow::WORD_KEY>(member.value);
        if (key == outgrow::WORD_KEY::__none)
            continue;
        const std::string text = outgrow::LanguageManager::Get(outgrow::GameController::systemLanguage, key);
        for (const std::string& word : WordsOf(engine::RichText::Parse(text).text))
            table.insert(word);
    }
}

std::vector<std::string> WordCheck::Unknown(std::string_view text)
{
    if (const int language = static_cast<int>(outgrow::GameController::systemLanguage); language != tableLanguage)
        LearnTableOf(language);
    std::string rest = OneSpaced(WithoutPaths(text));
    for (const std::string& phrase : fixed) {
        for (size_t at = rest.find(phrase); at != std::string::npos; at = rest.find(phrase, at + 1)) {
            const std::string_view before = std::string_view(rest).substr(0, at);
            const std::string_view after = std::string_view(rest).substr(at + phrase.size());
            if (!(StartsWithLetter(phrase) && EndsInLetter(before)) &&
                !(EndsInLetter(phrase) && StartsWithLetter(after)))
                rest.replace(at, phrase.size(), phrase.size(), ' ');
        }
    }
    std::vector<std::string> unknown;
    for (const std::string& word : WordsOf(rest)) {
        if (!table.contains(word) && std::ranges::count(unknown, word) == 0)
            unknown.push_back(word);
    }
    return unknown;
}

} // namespace playtest
