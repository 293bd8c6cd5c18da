#pragma once

#include "engine/render/voxel/VoxelModel.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

class SlabPicture;

/// Triangles that the graphics card gets when they are first drawn, and keeps for good: the mesh lets go of its own
/// vertices then.
class Mesh {
public:
    /// Sixteen bytes, to save memory: every model is meshed behind the cover, and most wait long to be drawn.
    struct Vertex {
        /// In whole steps of the mesh's unit.
        glm::i16vec3 position{0};
        /// A direction's 1 is 127.
        glm::i8vec3 normal{0};
        /// The way the vertex moves when the mesh is thickened into its outline.
        glm::i8vec3 swell{0};
        /// Alpha is 255 where the surface glows.
        glm::u8vec4 color{255, 255, 255, 0};
    };

    /// Sixteen bits each wherever the vertices are few enough.
    using Indices = std::variant<std::vector<uint16_t>, std::vector<uint32_t>>;

    /// Bits for the faces of a box, in the order +x, -x, +y, -y, +z, -z.
    using Sides = uint8_t;

    Mesh(Mesh&&) noexcept;
    Mesh& operator=(Mesh&&) noexcept;
    ~Mesh();

    // Each is one unit across. The flat ones lie in the x-z plane.
    static Mesh Cube();
    static Mesh Sphere();
    static Mesh Quad();
    static Mesh Ring();
    static Mesh FromVoxels(const VoxelMesh& voxels);

    /// How far the farthest vertex is from the origin.
    float Radius() const { return radius; }

    bool IsRounded() const { return form == Form::Rounded; }

    /// The corners of a box round all its vertices, in its own space.
    glm::vec3 Low() const { return low; }
    glm::vec3 High() const { return high; }
    /// Whether any of its surface glows by itself, as a model's glowing voxels do.
    bool HasGlowingSurface() const { return hasGlowingSurface; }
    /// A layer that fills the mesh's footprint, for a voxel mesh that has one.
    const std::optional<VoxelCover>& Cover() const { return cover; }
    /// The tops of a voxel mesh that is that layer alone.
    const std::optional<VoxelSlab>& Slab() const { return slab; }
    /// Where a copy's slab is kept as a picture. Made on first use.
    SlabPicture& SlabPictureOf() const;

    /// Where a vertex lies as the card reads it, until the card has the vertices.
    glm::vec3 PositionOf(size_t vertex) const;

    /// The sides that a viewer in this direction can see. All parallel faces of a boxy mesh turn away together, and
    /// leaving them out saves most of its triangles.
    Sides SidesSeenFrom(const glm::vec3& direction) const;
    Indices IndicesOf(Sides sides) const;

    /// Draws with the bound vertex array and program.
    void DrawInstances(Sides sides, int count) const;

private:
    enum class Form { Boxy, Rounded, Flat };

    static constexpr int sideCount = 6;

    struct IndexBuffer {
        unsigned handle = 0;
        int count = 0;
    };

    /// Where the triangles of one side lie in `indices`.
    struct IndexRange {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    /// `uvs` are where a picture's texels lie at each vertex, from 0 to 65535; meshes without them read zeros.
    Mesh(Form form, float unit, float radius, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
         std::vector<glm::u16vec2> uvs = {});

    /// Puts the triangles of a boxy mesh in order of their side, so that those of any sides can be picked out after
    /// the vertices are gone.
    std::vector<uint32_t> GroupedBySide(const std::vector<uint32_t>& indices);
    void Upload() const;

    Form form;
    /// Empty once the card has them, as are `uvs`.
    mutable std::vector<Vertex> vertices;
    mutable std::vector<glm::u16vec2> uvs;
    Indices indices;
    /// What a vertex's position counts: the spacing of the grid that the vertices lie on, halved or doubled until the
    /// farthest just fits. Those on the grid come back exactly, and so do the pixels at the edges of its voxels.
    float unit = 1.0f;
    float radius = 0.0f;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    bool hasGlowingSurface = false;
    std::optional<VoxelCover> cover;
    std::optional<VoxelSlab> slab;
    mutable std::unique_ptr<SlabPicture> slabPicture;
    /// By side, for a boxy mesh.
    std::array<IndexRange, sideCount> ranges{};
    mutable unsigned vertexBuffer = 0;
    mutable unsigned uvBuffer = 0;
    mutable std::array<IndexBuffer, 64> indexBuffers{};
};

} // namespace engine
