#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The few words that the layers below the game show themselves, such as the notices of the local services. The game's
/// table holds them, in every language, under keys of their own; the game supplies the look-up.
namespace engine::Words {

void SetLookup(std::function<std::string(std::string_view key)> lookup);

/// The text of `key` in the player's language; the key's own name until a look-up is set.
std::string Get(std::string_view key);

} // namespace engine::Words
