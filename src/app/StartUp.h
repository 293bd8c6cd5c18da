#pragma once

#include <string_view>

namespace outgrow {

/// The resource path of the one scene, which holds the whole game.
constexpr std::string_view mainScene = "Scenes/Main";

} // namespace outgrow
