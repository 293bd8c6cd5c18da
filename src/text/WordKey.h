#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Names one of the game's texts. Only the names bind the text table; the numbers are never stored.
enum class WORD_KEY {
#define WORD(key) key,
#include "text/WordKeys.inc"
#undef WORD
};

/// Lets content write a key by name.
std::span<const EnumMember> EnumMembers(WORD_KEY);

} // namespace outgrow
