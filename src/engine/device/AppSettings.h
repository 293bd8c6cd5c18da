#pragma once

#include <string>
#include <string_view>

/// The addresses, identifiers and pass phrase of this edition of the game, from assets/settings.yaml.
namespace engine::AppSettings {

/// The text under a key. A missing key is a fault, and reads as empty.
std::string Get(std::string_view key);

} // namespace engine::AppSettings
