/*
 * Puts an entry into words at once, but appends it only if its request gets through.
 */
#include "platform/local/LocalAnalytics.h"

#include "engine/device/DateTime.h"

#include <fstream>

namespace engine {

void LocalAnalytics::Record(std::string_view event, std::string_view key, int value)
{
    // Formatted before sending, because the views may no longer be valid when the request runs.
    const std::string entry = fmt::format("{} {} {}={}\n", DateTime::UtcNow().ToShortDate(), event, key, value);
    line.Send([this, entry](bool isThrough) {
        if (isThrough)
            Append(entry);
    });
}

void LocalAnalytics::Append(const std::string& entry) const
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // For a missing file the size is the largest uintmax_t, so the error has to be checked as
    // well.
    if (std::filesystem::file_size(file, error) >= fullSize && !error)
        std::filesystem::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << entry;
}

} // namespace engine
