/*
 * Writes the pieces to a draft and renames it over the target, removing the draft if either fails.
 */
#include "engine/storage/CacheFile.h"

#include <fmt/format.h>

#include <unistd.h>

#include <fstream>

namespace engine::CacheFile {

void Write(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path draft = file;
    // The process id keeps drafts of simultaneous processes apart.
    draft += fmt::format(".{}", getpid());
    {
        std::ofstream out(draft, std::ios::binary);
        for (const std::string_view piece : pieces)
            out.write(piece.data(), std::streamsize(piece.size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(draft, ignored);
            return;
        }
    }
    // Rename resets the error code, so an earlier failure to create the folders does not count.
    std::filesystem::rename(draft, file, ignored);
    if (ignored)
        std::filesystem::remove(draft, ignored);
}

} // namespace engine::CacheFile
