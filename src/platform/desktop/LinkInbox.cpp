#include "platform/desktop/LinkInbox.h"

#include <unistd.h>

#include <fstream>

namespace engine::LinkInbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderName = "links";

} // namespace

bool Post(const fs::path& dataFolder, const std::string& address)
{
    // Written outside the inbox and then moved in, so that half a link is never collected.
    const std::string name = fmt::format("link-{}", getpid());
    std::error_code error;
    fs::create_directory(dataFolder / folderName, error);
    if (!(std::ofstream(dataFolder / name) << address << std::flush))
        return false;
    fs::rename(dataFolder / name, dataFolder / folderName / name, error);
    return !error;
}

std::vector<std::string> Collect(const fs::path& dataFolder)
{
    std::vector<std::string> addresses;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(dataFolder / folderName, error)) {
        std::string address;
        std::getline(std::ifstream(file.path()), address);
        if (fs::remove(file.path(), error))
            addresses.push_back(std::move(address));
    }
    return addresses;
}

} // namespace engine::LinkInbox
