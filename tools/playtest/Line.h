#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace playtest {

/// Ends the run with a message.
template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Wide enough to tell any two 64-bit integers apart.
std::optional<long double> NumberIn(std::string_view text);

/// One line of a script, read word by word. Double quotes keep spaces inside a word.
class Line {
public:
    explicit Line(std::string_view text);

    bool IsAtEnd() const { return rest.empty(); }
    bool IsAtNumber() const { return !IsAtEnd() && NumberIn(Line(*this).Word()); }

    // Each fails when the line does not go on with what is asked for.
    std::string Word();
    float Number();
    int Integer();
    int Count();
    /// All that is left, spaces included.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view rest;
};

} // namespace playtest
