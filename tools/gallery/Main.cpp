// gallery OUTDIR [FILTER...]
// Draws a contact sheet for each folder of models, pictures and templates. With filters, it draws only the resources
// whose path holds one of them.

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "gallery/ContactSheet.h"
#include "gallery/Studio.h"
#include "platform/headless/OffscreenContext.h"

namespace gallery {
namespace {

struct Collection {
    std::string_view folder;
    std::string_view extension;
    Studio::Exhibit (Studio::*show)(const std::string& path);
};

constexpr Collection collections[] = {
    {"Models", ".model", &Studio::ShowModel},
    {"", ".svg", &Studio::ShowPicture},
    {"Prefabs", ".yaml", &Studio::ShowTemplate},
};

/// These hold pieces, which are seen in what is built of them.
constexpr std::string_view skippedFolders[] = {"Models/Palettes/", "Models/Parts/", "Prefabs/Kit/"};

/// A piece of the scene may name objects round it there, which the gallery, showing it alone, cannot give it. The
/// game's own tests find those names where the piece is used.
bool NamesItsSurroundings(std::string_view fault)
{
    return fault.find("there is no object '/") != std::string_view::npos ||
           fault.find("there is no object '..'") != std::string_view::npos;
}

struct {
    size_t own = 0;
    size_t ofSurroundings = 0;
} faultCount;

/// Taken after each exhibit, so that the log's limit on faults kept never hides one.
void CountFaults()
{
    std::vector<std::string> faults = engine::Log::TakeFaults();
    faultCount.ofSurroundings += std::erase_if(faults, NamesItsSurroundings);
    faultCount.own += faults.size();
}

bool IsWanted(std::string_view path, std::span<const std::string> filters)
{
    const auto holds = [&](std::string_view word) { return path.find(word) != std::string_view::npos; };
    return std::ranges::none_of(skippedFolders, holds) && (filters.empty() || std::ranges::any_of(filters, holds));
}

void DrawCollection(Studio& studio, const Collection& collection, const std::filesystem::path& output,
                    std::span<const std::string> filters)
{
    std::map<std::string, std::vector<std::filesystem::path>> pathsBySheet;
    for (const std::string& path : engine::Resources::List(collection.folder, collection.extension)) {
        std::string sheet = std::filesystem::path(path).parent_path();
        std::ranges::replace(sheet, '/', '-');
        if (IsWanted(path, filters))
            pathsBySheet[sheet].emplace_back(path);
    }

    for (const auto& [name, paths] : pathsBySheet) {
        ContactSheet sheet(output / name);
        for (const std::filesystem::path& path : paths) {
            auto [note, frames] = (studio.*collection.show)(path);
            CountFaults();
            if (!frames.empty())
                sheet.Add(fmt::format("{}   {}", path.filename().string(), note), std::move(frames));
        }
        sheet.FinishPage();
    }
}

} // namespace
} // namespace gallery

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: gallery OUTDIR [FILTER...]\n", stderr);
        return 2;
    }
    try {
        const std::vector<std::string> filters(argv + 2, argv + argc);
        std::filesystem::create_directories(argv[1]);
        engine::RequireOffscreenContext();
        gallery::Studio studio;
        for (const gallery::Collection& collection : gallery::collections)
            gallery::DrawCollection(studio, collection, argv[1], filters);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
    gallery::CountFaults();
    if (gallery::faultCount.ofSurroundings > 0)
        fmt::print(stderr,
                   "gallery: {} of the faults name objects that surround a piece in the scene, where the tests look\n",
                   gallery::faultCount.ofSurroundings);
    return gallery::faultCount.own == 0 ? 0 : 1;
}
