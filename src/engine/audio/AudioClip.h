#pragma once

#include "engine/content/Node.h"

#include <compare>
#include <filesystem>
#include <string_view>

namespace engine {

/// A baked sound, or none. It is a handle, cheap to copy, and its file is not read until something needs it. A template
/// names one by its resource path: `clip: Audio/SE/coin_9`.
class AudioClip {
public:
    /// None, with a fault logged, when there is no such file.
    static AudioClip Load(std::string_view path);
    static std::vector<AudioClip> LoadAll(std::string_view folder);
    static AudioClip FromNode(const Node& node);

    explicit operator bool() const { return entry != nullptr; }
    auto operator<=>(const AudioClip&) const = default;

    /// The last part of its path.
    std::string_view Name() const;
    std::filesystem::path File() const;
    /// In seconds; 0 for none, or a file that cannot be decoded.
    double Length() const;
    /// Reads it now, so that its first play does not wait for the disk.
    void Preload() const;

private:
    struct Entry;

    Entry* entry = nullptr;
};

} // namespace engine
