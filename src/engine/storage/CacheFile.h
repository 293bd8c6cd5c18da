#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine::CacheFile {

/// Writes a cache's file whole: beside its place first, then moved in, so that a reader never meets half a file. A file
/// that cannot be written is left out, and what it would have kept is simply made again next time.
void Write(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);

} // namespace engine::CacheFile
