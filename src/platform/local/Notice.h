#pragma once

#include <string>

namespace engine {

/// Lays a few words from a local service over the game for some seconds, where a phone would show a sheet of its own.
void ShowNotice(const std::string& text);

} // namespace engine
