#include "engine/render/Mesh.h"

#include "engine/render/gl/State.h"
#include "engine/render/voxel/VoxelModel.h"

#include <glm/gtc/constants.hpp>

#include <bit>

namespace engine {
namespace {

constexpr int sphereColumns = 24;
constexpr int sphereRows = 12;
constexpr int ringSegments = 48;
constexpr float ringInnerRadius = 0.45f;
constexpr glm::vec3 upwards(0.0f, 1.0f, 0.0f);

glm::i8vec4 Packed(const glm::vec3& direction)
{
    return {glm::round(direction * float(INT8_MAX)), 0};
}

struct Geometry {
    std::vector<Mesh::Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Adds a grid of quads; `vertexAt` takes a place on it, from (0, 0) to (1, 1).
    template <class VertexAt>
    void AddSheet(uint32_t columns, uint32_t rows, VertexAt vertexAt)
    {
        for (uint32_t row = 0; row <= rows; ++row) {
            for (uint32_t column = 0; column <= columns; ++column) {
                const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(columns, rows);
                const auto here = static_cast<uint32_t>(vertices.size());
                const uint32_t below = here + columns + 1;
                vertices.push_back(vertexAt(uv));
                vertices.back().uv = uv * float(UINT16_MAX);
                if (row < rows && column < columns)
                    indices.insert(indices.end(), {here, here + 1, below + 1, here, below + 1, below});
            }
        }
    }
};

glm::vec3 Heading(float turns)
{
    const float angle = turns * glm::two_pi<float>();
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

} // namespace

Mesh::Mesh(Form form, std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : form(form), vertices(std::move(vertices)), indices(std::move(indices))
{
    for (const Vertex& vertex : this->vertices)
        radius = std::max(radius, glm::length(vertex.position));
    if (form == Form::Boxy)
        GroupBySide();
}

void Mesh::GroupBySide()
{
    // A boxy mesh's faces are square to its axes, so a triangle's first corner tells its side.
    const auto sideOf = [&](size_t firstCorner) {
        return std::min(std::countr_zero(SidesSeenFrom(vertices[indices[firstCorner]].normal)), sideCount);
    };
    std::array<uint32_t, sideCount + 1> counts{};
    for (size_t first = 0; first + 2 < indices.size(); first += 3)
        counts[sideOf(first)] += 3;
    // Where the next triangle of each side goes; those that face no side come last, and are never drawn.
    std::array<uint32_t, sideCount + 1> next{};
    for (int side = 1; side <= sideCount; ++side)
        next[side] = next[side - 1] + counts[side - 1];
    for (int side = 0; side < sideCount; ++side)
        ranges[side] = {next[side], counts[side]};

    std::vector<uint32_t> grouped(indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        uint32_t& place = next[sideOf(first)];
        std::copy_n(indices.begin() + ptrdiff_t(first), 3, grouped.begin() + place);
        place += 3;
    }
    indices = std::move(grouped);
}

Mesh Mesh::Cube()
{
    const glm::mat3 axes(1.0f);
    Geometry cube;
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const glm::vec3 normal = side % 2 == 0 ? axes[axis] : -axes[axis];
        cube.AddSheet(1, 1, [&](glm::vec2 uv) {
            const glm::vec3 corner =
                normal + axes[(axis + 2) % 3] * (uv.x * 2.0f - 1.0f) + axes[(axis + 1) % 3] * (1.0f - uv.y * 2.0f);
            return Vertex{corner * 0.5f, Packed(normal), Packed(corner)};
        });
    }
    return {Form::Boxy, cube.vertices, cube.indices};
}

Mesh Mesh::Sphere()
{
    Geometry sphere;
    sphere.AddSheet(sphereColumns, sphereRows, [](glm::vec2 uv) {
        const float fromPole = uv.y * glm::pi<float>();
        const glm::vec3 normal = Heading(uv.x) * std::sin(fromPole) + upwards * std::cos(fromPole);
        return Vertex{normal * 0.5f, Packed(normal), Packed(normal)};
    });
    return {Form::Rounded, sphere.vertices, sphere.indices};
}

Mesh Mesh::Quad()
{
    Geometry quad;
    quad.AddSheet(1, 1, [](glm::vec2 uv) { return Vertex{{uv.x - 0.5f, 0.0f, 0.5f - uv.y}, Packed(upwards)}; });
    return {Form::Flat, quad.vertices, quad.indices};
}

Mesh Mesh::Ring()
{
    Geometry ring;
    ring.AddSheet(ringSegments, 1, [](glm::vec2 uv) {
        return Vertex{Heading(uv.x) * glm::mix(0.5f, ringInnerRadius, uv.y), Packed(upwards)};
    });
    return {Form::Flat, ring.vertices, ring.indices};
}

Mesh Mesh::FromVoxels(const VoxelMesh& voxels)
{
    std::vector<Vertex> vertices;
    vertices.reserve(voxels.vertices.size());
    for (const VoxelVertex& vertex : voxels.vertices)
        vertices.push_back({.position = vertex.position, .normal = Packed(vertex.normal), .color = vertex.color});

    // Each triangle is half a rectangle, and so has the rectangle's box: its corners swell away from the box's centre.
    for (size_t first = 0; first < voxels.indices.size(); first += 3) {
        Vertex* corners[3];
        for (size_t corner = 0; corner < 3; ++corner)
            corners[corner] = &vertices[voxels.indices[first + corner]];
        const glm::vec3 low = glm::min(corners[0]->position, glm::min(corners[1]->position, corners[2]->position));
        const glm::vec3 high = glm::max(corners[0]->position, glm::max(corners[1]->position, corners[2]->position));
        for (Vertex* corner : corners)
            corner->swell = corner->normal + Packed(glm::sign(corner->position - (low + high) * 0.5f));
    }
    return {Form::Boxy, std::move(vertices), voxels.indices};
}

Mesh::Sides Mesh::SidesSeenFrom(const glm::vec3& direction) const
{
    if (form != Form::Boxy)
        return 0;

    constexpr float edgeOn = 0.001f;
    const float least = glm::length(direction) * edgeOn;
    Sides sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) > least)
            sides |= 1 << (axis * 2 + (direction[axis] < 0.0f));
    }
    return sides;
}

std::vector<uint32_t> Mesh::IndicesOf(Sides sides) const
{
    if (form != Form::Boxy)
        return indices;
    std::vector<uint32_t> seen;
    for (int side = 0; side < sideCount; ++side) {
        if (sides & (1 << side)) {
            const auto first = indices.begin() + ranges[side].first;
            seen.insert(seen.end(), first, first + ranges[side].count);
        }
    }
    return seen;
}

void Mesh::DrawInstances(Sides sides, int count) const
{
    const bool isNew = vertexBuffer == 0;
    if (isNew)
        vertexBuffer = gl::NewBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (isNew) {
        gl::Upload(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
        vertices = {};
    }
    gl::SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, normal), GL_BYTE);
    gl::SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    gl::SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, swell), GL_BYTE);
    gl::SetAttribute(4, 2, sizeof(Vertex), offsetof(Vertex, uv), GL_UNSIGNED_SHORT);

    IndexBuffer& buffer = indexBuffers[sides];
    if (buffer.handle == 0) {
        const std::vector<uint32_t> seen = IndicesOf(sides);
        buffer = {gl::NewBuffer(), static_cast<int>(seen.size())};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.handle);
        gl::Upload(GL_ELEMENT_ARRAY_BUFFER, seen, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.handle);

    if (form == Form::Rounded) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
    }
    glDrawElementsInstanced(GL_TRIANGLES, buffer.count, GL_UNSIGNED_INT, nullptr, count);
    glDisable(GL_CULL_FACE);
}

} // namespace engine
