#pragma once

#include "engine/content/Node.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's content files, by path within the assets folder.
namespace engine::Resources {

/// Unless it is set, the folder is `assets` beside the running program.
void SetFolder(std::filesystem::path folder);
std::filesystem::path FileOf(std::string_view fileName);

bool Exists(std::string_view fileName);
std::optional<std::string> Read(std::string_view fileName);

/// The document `path`.yaml, parsed once and kept. Throws a ContentError when it is missing or malformed.
const Node& Yaml(std::string_view path);

/// The sorted paths, without their ending, of the files below `folder` that end in `extension` (such as ".yaml").
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace engine::Resources
