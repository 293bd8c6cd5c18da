#pragma once

#include <string>
#include <string_view>

/// Text by characters rather than bytes. Each byte that is not valid UTF-8 counts as one replacement character.
namespace engine::Utf8 {

constexpr char32_t replacement = U'\uFFFD';

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

int Length(std::string_view text);
/// The first `count` characters, or all if there are fewer.
std::string_view Left(std::string_view text, int count);
/// All but the first `count` characters.
std::string_view Skip(std::string_view text, int count);

/// The text with every invalid byte replaced.
std::string Repair(std::string_view text);

/// C0 and C1 controls, DEL, and the line and paragraph separators: what breaks a line or a label's markup.
bool IsControl(char32_t character);
/// The text without those characters. Other bytes, valid or not, stay as they are.
std::string WithoutControls(std::string_view text);

} // namespace engine::Utf8
