#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Opening a link starts the game anew. If it is running already, the new copy leaves the link here for the old one.
namespace engine::LinkInbox {

bool Post(const std::filesystem::path& dataFolder, const std::string& address);
std::vector<std::string> Collect(const std::filesystem::path& dataFolder);

} // namespace engine::LinkInbox
