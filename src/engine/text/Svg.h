#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// A vector picture, which can be turned into pixels at any size.
class Svg {
public:
    /// Null, with a fault logged, when the file is missing or malformed.
    static std::unique_ptr<Svg> Load(const std::filesystem::path& file);
    /// Sized from its root alone; the rest of the file is read only when pixels are wanted that were not kept. Null,
    /// with a fault logged, when the file is missing or its root has no view box.
    static std::unique_ptr<Svg> Open(const std::filesystem::path& file);
    /// The size of a file's view box, read without taking in the rest of the picture; none when the file is missing or
    /// its root has no such box. Loading the picture may still find it malformed.
    static std::optional<glm::vec2> MeasureFile(const std::filesystem::path& file);
    /// Keeps the pixels of every picture in this folder, so that a later start reads them instead of drawing them
    /// again. A picture whose file has changed since is drawn anew. An empty path keeps nothing.
    static void KeepRastersIn(std::filesystem::path folder);
    ~Svg();

    /// The size of its view box.
    glm::vec2 Size() const { return size; }

    /// The picture stretched to the given size: premultiplied RGBA, top row first. Transparent, with a fault logged,
    /// when an opened file turns out to be malformed.
    std::vector<std::uint8_t> Rasterise(int width, int height) const;

private:
    struct Document;

    explicit Svg(std::filesystem::path file);

    bool Parse() const;
    std::vector<std::uint8_t> Draw(int width, int height) const;

    std::filesystem::path file;
    mutable std::unique_ptr<Document> document;
    glm::vec2 size{1};
};

} // namespace engine
