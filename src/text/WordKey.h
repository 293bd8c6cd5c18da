#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace outgrow {

/// Names one of the game's texts. Only the names bind the text table; the numbers are never stored.
enum class WORD_KEY {
#define WORD(key) key,
#include "text/WordKeys.inc"
#undef WORD
};

/// The member's own name, such as "main_Size".
std::string_view WordKeyName(WORD_KEY key);
std::optional<WORD_KEY> WordKeyNamed(std::string_view name);
size_t WordKeyCount();

} // namespace outgrow
