/*
 * Splits a model's text into statements and reads their words as typed values. Split hangs
 * indented lines on the command above them; the readers then move the shared cursor `next` through
 * the words by way of Word, so they must be called in the order of the words. Input that does not
 * fit throws through Fail, which names the file and the command's own line even when a row is at
 * fault. Finish belongs after the last read.
 */
#include "engine/render/voxel/VoxelStatement.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

/// Keeps a slip of the finger from asking for gigabytes of voxels.
constexpr float largestNumber = 400;

std::optional<float> ParseNumber(const std::string& word)
{
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that does not fit and still reports success, so the end
    // is compared too: "12px" is no number.
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return number;
}

} // namespace

std::vector<VoxelStatement> VoxelStatement::Split(const std::string& file, const std::string& text)
{
    std::vector<VoxelStatement> statements;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream stream(line.substr(0, line.find('#')));
        Row words{std::istream_iterator<std::string>(stream), {}};
        if (words.empty())
            continue;
        // The raw line is tested because splitting drops the spaces. A tab does not count as an
        // indent, and an indented line before the first command becomes a command itself. Blank
        // and comment lines neither end a map nor upset the line count.
        if (line.starts_with(' ') && !statements.empty()) {
            statements.back().rows.push_back(std::move(words));
            continue;
        }
        VoxelStatement& statement = statements.emplace_back();
        statement.place = fmt::format("{}:{}", file, number);
        statement.words = std::move(words);
    }
    return statements;
}

bool VoxelStatement::NextIsNumber() const
{
    return !AtEnd() && ParseNumber(words[next]);
}

bool VoxelStatement::Accept(std::string_view word)
{
    if (AtEnd() || words[next] != word)
        return false;
    ++next;
    return true;
}

std::string VoxelStatement::Word()
{
    if (AtEnd())
        Fail("the line ends too soon");
    return words[next++];
}

float VoxelStatement::ToNumber(const std::string& word) const
{
    const std::optional<float> number = ParseNumber(word);
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!number || !(std::abs(*number) <= largestNumber))
        Fail(fmt::format("expected a number within {} of zero, found '{}'", largestNumber, word));
    return *number;
}

float VoxelStatement::Number()
{
    return ToNumber(Word());
}

float VoxelStatement::PositiveNumber()
{
    const float number = Number();
    if (number <= 0)
        Fail(fmt::format("expected a number above zero, found {}", number));
    return number;
}

int VoxelStatement::Integer()
{
    const float number = Number();
    if (number != std::floor(number))
        Fail(fmt::format("expected a whole number, found {}", number));
    return static_cast<int>(number);
}

glm::vec3 VoxelStatement::Point()
{
    // Braces evaluate their elements from left to right, which makes the words x, y and z in that
    // order; function arguments in parentheses carry no such promise.
    return {Number(), Number(), Number()};
}

glm::ivec3 VoxelStatement::Cell()
{
    return {Integer(), Integer(), Integer()};
}

int VoxelStatement::Axis()
{
    const std::string word = Word();
    if (word != "x" && word != "y" && word != "z")
        Fail(fmt::format("expected x, y or z, found '{}'", word));
    return word[0] - 'x';
}

std::pair<char, std::string> VoxelStatement::Assignment()
{
    const std::string word = Word();
    // Three characters are the least that hold a letter, the sign and a value, so "W=" is refused
    // and "W=ffffff" gives 'W' and "ffffff".
    if (word.size() < 3 || word[1] != '=')
        Fail(fmt::format("expected LETTER=VALUE, found '{}'", word));
    return {word[0], word.substr(2)};
}

const std::vector<VoxelStatement::Row>& VoxelStatement::TakeRows()
{
    if (rows.empty())
        Fail("indented rows must follow");
    // Finish checks this mark, so rows under a command that never asks for them are an error and
    // not silently ignored.
    areRowsTaken = true;
    return rows;
}

void VoxelStatement::Finish() const
{
    if (!AtEnd())
        Fail(fmt::format("unexpected '{}'", words[next]));
    if (!rows.empty() && !areRowsTaken)
        Fail("this command takes no indented rows");
}

void VoxelStatement::Fail(std::string_view message) const
{
    throw std::runtime_error(fmt::format("{}: {}", place, message));
}

} // namespace engine
