#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct VoxelMesh;

/// Triangles that the graphics card gets when they are first drawn, and keeps for good: the mesh lets go of its own
/// vertices then.
class Mesh {
public:
    /// Packed to save memory. A direction's 1 is 127.
    struct Vertex {
        glm::vec3 position;
        glm::i8vec4 normal;
        /// The way the vertex moves when the mesh is thickened into its outline.
        glm::i8vec4 swell{0};
        /// Alpha is 255 where the surface glows.
        glm::u8vec4 color{255, 255, 255, 0};
        glm::u16vec2 uv{0};
    };

    /// Bits for the faces of a box, in the order +x, -x, +y, -y, +z, -z.
    using Sides = uint8_t;

    // Each is one unit across. The flat ones lie in the x-z plane.
    static Mesh Cube();
    static Mesh Sphere();
    static Mesh Quad();
    static Mesh Ring();
    static Mesh FromVoxels(const VoxelMesh& voxels);

    /// How far the farthest vertex is from the origin.
    float Radius() const { return radius; }

    bool IsRounded() const { return form == Form::Rounded; }

    /// The sides that a viewer in this direction can see. All parallel faces of a boxy mesh turn away together, and
    /// leaving them out saves most of its triangles.
    Sides SidesSeenFrom(const glm::vec3& direction) const;
    std::vector<uint32_t> IndicesOf(Sides sides) const;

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

    Mesh(Form form, std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    /// Puts the triangles of a boxy mesh in order of their side, so that those of any sides can be picked out after
    /// the vertices are gone.
    void GroupBySide();

    Form form;
    /// Empty once the card has them.
    mutable std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    float radius = 0.0f;
    /// By side, for a boxy mesh.
    std::array<IndexRange, sideCount> ranges{};
    mutable unsigned vertexBuffer = 0;
    mutable std::array<IndexBuffer, 64> indexBuffers{};
};

} // namespace engine
