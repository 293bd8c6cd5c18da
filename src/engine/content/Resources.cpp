/*
 * Locates and reads asset files, and remembers which files exist and the documents already parsed.
 * One mutex guards both caches and the change of folder. It is not recursive, so code that holds
 * it may call FileOf and Read, which take no lock, but not Exists or Yaml.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

fs::path& Folder()
{
    // The link names the running program, so the default does not depend on the working directory.
    static fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

/// A blueprint may be read on another thread while the game starts.
std::mutex guard;
// A map's entries do not move, so references from Yaml survive later additions.
std::map<std::string, Node, std::less<>> documents;
/// The assets do not change while the game runs, and templates ask about the same few files thousands of times.
std::map<std::string, bool, std::less<>> existing;

} // namespace

void SetFolder(fs::path folder)
{
    const std::scoped_lock lock(guard);
    Folder() = std::move(folder);
    // Both caches describe the old folder. Clearing them ends every reference that Yaml has handed
    // out.
    documents.clear();
    existing.clear();
}

fs::path FileOf(std::string_view fileName)
{
    return Folder() / fileName;
}

bool Exists(std::string_view fileName)
{
    const std::scoped_lock lock(guard);
    if (const auto found = existing.find(fileName); found != existing.end())
        return found->second;
    std::error_code ignored;
    // An error counts as absent, and that answer is kept too.
    return existing.emplace(fileName, fs::is_regular_file(FileOf(fileName), ignored)).first->second;
}

std::optional<std::string> Read(std::string_view fileName)
{
    // Opened at the end, so that tellg gives the size.
    std::ifstream file(FileOf(fileName), std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    std::string contents(size_t(file.tellg()), '\0');
    file.seekg(0);
    if (!file.read(contents.data(), std::streamsize(contents.size())))
        return {};
    return contents;
}

const Node& Yaml(std::string_view path)
{
    const std::scoped_lock lock(guard);
    if (const auto found = documents.find(path); found != documents.end())
        return found->second;
    const std::string fileName = std::string(path) + ".yaml";
    const auto text = Read(fileName);
    if (!text)
        throw ContentError(fileName + ": no such file");
    // A parse error is thrown before anything is stored, so the next call tries the file again.
    return documents.emplace(path, ParseYaml(*text, fileName)).first->second;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> paths;
    // A missing folder gives an empty list instead of an exception.
    std::error_code absent;
    for (const auto& entry :
         fs::recursive_directory_iterator(FileOf(folder), fs::directory_options::follow_directory_symlink, absent)) {
        // The result fits Yaml: units/boss.yaml becomes "units/boss".
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(Folder()).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace engine::Resources
