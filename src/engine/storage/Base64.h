#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
namespace engine::Base64 {

std::string Encode(std::string_view bytes);
/// Nothing unless the text is well formed.
std::optional<std::string> Decode(std::string_view text);

} // namespace engine::Base64
