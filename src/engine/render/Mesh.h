#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct VoxelMesh;

/// Triangles that the graphics card gets when they are first drawn, and keeps for good.
class Mesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        /// Alpha is 1 where the surface glows.
        glm::vec4 color{1.0f, 1.0f, 1.0f, 0.0f};
        /// The way the vertex moves when the mesh is thickened into its outline.
        glm::vec3 swell{0.0f};
        glm::vec2 uv{0.0f};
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

    /// The sides that a viewer in this direction can see. All parallel faces of a boxy mesh turn away together, and
    /// leaving them out saves most of its triangles.
    Sides SidesSeenFrom(const glm::vec3& direction) const;
    std::vector<uint32_t> IndicesOf(Sides sides) const;

    /// Draws with the bound vertex array and program.
    void DrawInstances(Sides sides, int count) const;

private:
    enum class Form { Boxy, Rounded, Flat };

    struct IndexBuffer {
        unsigned handle = 0;
        int count = 0;
    };

    Mesh(Form form, std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    Form form;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    float radius = 0.0f;
    mutable unsigned vertexBuffer = 0;
    mutable std::array<IndexBuffer, 64> indexBuffers{};
};

} // namespace engine
