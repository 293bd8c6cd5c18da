#include "platform/desktop/LinkInbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace engine::LinkInbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderName = "links";

/// A path that is this user's, of that type, and open to nobody else beyond the permissions given.
bool IsThisUsers(const fs::path& path, mode_t type, mode_t othersMayHave)
{
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO) & ~othersMayHave) == 0;
}

/// The game opens a link from the inbox as if the player had tapped it, so nobody but this user may leave one there.
bool IsThisUsersOnly(const fs::path& inbox)
{
    return IsThisUsers(inbox, S_IFDIR, 0);
}

} // namespace

bool Post(const fs::path& dataFolder, const std::string& address)
{
    const fs::path inbox = dataFolder / folderName;
    std::error_code error;
    fs::create_directory(inbox, error);
    fs::permissions(inbox, fs::perms::owner_all, error);
    if (!IsThisUsersOnly(inbox))
        return false;

    // Written outside the inbox and then moved in, so that half a link is never collected.
    const std::string name = fmt::format("link-{}", getpid());
    if (!(std::ofstream(dataFolder / name) << address << std::flush))
        return false;
    fs::rename(dataFolder / name, inbox / name, error);
    return !error;
}

std::vector<std::string> Collect(const fs::path& dataFolder)
{
    const fs::path inbox = dataFolder / folderName;
    std::vector<std::string> addresses;
    if (!IsThisUsersOnly(inbox))
        return addresses;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(inbox, error)) {
        std::string address;
        if (IsThisUsers(file.path(), S_IFREG, S_IRGRP | S_IROTH))
            std::getline(std::ifstream(file.path()), address);
        if (fs::remove(file.path(), error) && !address.empty())
            addresses.push_back(std::move(address));
    }
    return addresses;
}

} // namespace engine::LinkInbox
