/*
 * Hands out clip handles that point into one shared table, with an entry for each resource path
 * that was found. Loading only checks that the file exists; the length is read from the file when
 * first asked for and then kept in the entry, for all handles to that clip. Preloading is passed
 * on to the mixer, or queued until one opens.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"

namespace engine {

namespace {

constexpr std::string_view extension = ".ogg";

} // namespace

struct AudioClip::Entry {
    std::string name;
    std::filesystem::path file;
    std::optional<double> length;
};

AudioClip AudioClip::Load(std::string_view path)
{
    // Handles keep pointers to these entries. A std::map does not move its elements as it grows,
    // and none are erased, so the pointers stay valid.
    static std::map<std::string, Entry, std::less<>> entries;

    auto found = entries.find(path);
    if (found == entries.end()) {
        const std::string fileName = fmt::format("{}{}", path, extension);
        if (!Resources::Exists(fileName)) {
            Log::Fault("There is no clip {}", path);
            return {};
        }
        const std::filesystem::path file = Resources::FileOf(fileName);
        // For "Audio/SE/coin_9" the file name ends in "coin_9.ogg" and the stem kept as the name
        // is "coin_9".
        found = entries.emplace(path, Entry{file.stem().string(), file}).first;
    }
    AudioClip clip;
    clip.entry = &found->second;
    return clip;
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder)
{
    std::vector<AudioClip> clips;
    for (const std::string& path : Resources::List(folder, extension))
        clips.push_back(Load(path));
    return clips;
}

AudioClip AudioClip::FromNode(const Node& node)
{
    return Load(node.Scalar());
}

std::string_view AudioClip::Name() const
{
    return entry ? entry->name : std::string_view{};
}

std::filesystem::path AudioClip::File() const
{
    return entry ? entry->file : std::filesystem::path{};
}

double AudioClip::Length() const
{
    if (!entry)
        return 0;
    if (!entry->length) {
        const auto file = OggFile::Open(entry->file);
        if (!file)
            Log::Fault("{} cannot be decoded", entry->file.string());
        // A failure is stored as 0, so the file is not opened again at each request.
        entry->length = file ? file->Seconds() : 0;
    }
    return *entry->length;
}

void AudioClip::Preload() const
{
    if (Mixer* mixer = Mixer::Current())
        mixer->Preload(*this);
    else
        Mixer::PreloadOnOpen(*this);
}

} // namespace engine
