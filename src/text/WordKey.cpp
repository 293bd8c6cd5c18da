/*
 * Builds the name table from the same list as the enum, so they cannot drift apart.
 */
#include "text/WordKey.h"

namespace outgrow {

std::span<const EnumMember> EnumMembers(WORD_KEY)
{
    static constexpr EnumMember members[] = {
#define WORD(key) {#key, static_cast<int>(WORD_KEY::key)},
#include "text/WordKeys.inc"
#undef WORD
    };
    return members;
}

} // namespace outgrow
