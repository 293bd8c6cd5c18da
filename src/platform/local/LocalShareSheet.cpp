/*
 * Tries the clipboard and the picture folder separately, and tells the player in a single notice
 * what came of them.
 */
#include "platform/local/LocalShareSheet.h"

#include "engine/device/DateTime.h"
#include "engine/text/Words.h"
#include "platform/local/Notice.h"

namespace engine {

void LocalShareSheet::Share(const std::string& text, const std::string& link, const std::filesystem::path& picture)
{
    std::string notice = Words::Get(copyToClipboard(text + "\n" + link) ? "lcl_Clipboard" : "lcl_NoClipboard");
    // If the picture cannot be copied, the notice just leaves the folder out.
    if (Keep(picture))
        notice += "\n" + Words::Get("lcl_Screenshot") + "\n" + folder.string();
    ShowNotice(notice);
}

bool LocalShareSheet::Keep(const std::filesystem::path& picture) const
{
    const DateTime now = DateTime::LocalNow();
    // Padding keeps the names in order of time: 9:05:07 becomes 090507. A second picture within
    // the same second, with the same extension, replaces the first.
    const std::string name = fmt::format("{}_{:02}{:02}{:02}{}", now.ToShortDate(), now.Hour(), now.Minute(),
                                         now.Second(), picture.extension().string());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::copy_file(picture, folder / name, std::filesystem::copy_options::overwrite_existing, error);
}

} // namespace engine
