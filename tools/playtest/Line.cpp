/*
 * Cuts one script line into words from the front and turns them into numbers, throwing through
 * `Fail` when a word does not fit. A `Line` holds only a view of what is still unread, trimmed at
 * both ends: an empty view means the end, and the text behind it must outlive the `Line`.
 */
#include "playtest/Line.h"

#include <charconv>

namespace playtest {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class Value>
std::optional<Value> Parse(std::string_view text)
{
    // std::from_chars does not take a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Value value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is no number.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<long double> NumberIn(std::string_view text)
{
    return Parse<long double>(text);
}

Line::Line(std::string_view text) : rest(Trimmed(text))
{
    if (rest.starts_with('#'))
        rest = {};
}

std::string Line::Word()
{
    if (IsAtEnd())
        Fail("the line ends too soon");
    const bool isQuoted = rest.starts_with('"');
    const size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find_first_of(blanks), rest.size());
    if (end == std::string_view::npos)
        Fail("a quotation mark is not closed");
    // `isQuoted` counts as 1 here. For `"a b" c` the closing quote is at 4, so the word is the 3
    // characters from index 1, and reading goes on at 5.
    const std::string word(rest.substr(isQuoted, end - isQuoted));
    rest = Trimmed(rest.substr(end + isQuoted));
    return word;
}

float Line::Number()
{
    const std::string word = Word();
    const std::optional<float> number = Parse<float>(word);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (!number || !std::isfinite(*number))
        Fail("\"{}\" is not a number", word);
    return *number;
}

int Line::Integer()
{
    const std::string word = Word();
    const std::optional<int> number = Parse<int>(word);
    if (!number)
        Fail("\"{}\" is not a whole number", word);
    return *number;
}

int Line::Count()
{
    const int count = Integer();
    if (count < 0)
        Fail("a count cannot be negative");
    return count;
}

std::string Line::Rest()
{
    // At the end of the line `Word` is called for its failure. After a quoted text, whatever
    // follows the closing quote stays unread, for `ExpectEnd` to find.
    if (IsAtEnd() || rest.starts_with('"'))
        return Word();
    return std::string(std::exchange(rest, {}));
}

void Line::ExpectEnd() const
{
    if (!IsAtEnd())
        Fail("\"{}\" is left over", rest);
}

} // namespace playtest
