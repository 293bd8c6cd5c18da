#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

/// Something is wrong with the content or the code, but the game can go on. Each distinct fault is printed once;
/// any fault fails a playtest.
void Fault(std::string_view message);

template <class First, class... Rest>
void Fault(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
{
    Fault(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// Something is wrong with the player's machine or data, which the game is expected to cope with.
void Warning(std::string_view message);

/// The faults since the last call.
std::vector<std::string> TakeFaults();

} // namespace engine::Log
