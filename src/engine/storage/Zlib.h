#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Zlib {

/// Far more than any save, and far less than a small hostile stream can unfold to.
constexpr size_t defaultMaxInflatedSize = size_t(32) << 20;

/// An RFC 1950 stream, at the best compression.
std::string Deflate(std::string_view bytes);
/// Nothing if the stream is damaged, cut short, or holds more than `maxSize` bytes.
std::optional<std::string> Inflate(std::string_view stream, size_t maxSize = defaultMaxInflatedSize);

} // namespace engine::Zlib
