/*
 * Builds meshes from generated primitives or voxel rectangles, and draws instances of them with
 * OpenGL. A vertex is packed into sixteen bytes, its position counted in steps of one unit shared
 * by the whole mesh. The constructor works out the bounds and, for boxy meshes, groups the indices
 * by side while the vertices are still in memory. The first draw uploads the vertices and drops
 * that copy. The indices stay, since each set of visible sides gets its own index buffer when it
 * is first drawn.
 */
#include "engine/render/Mesh.h"

#include "engine/render/SlabPicture.h"
#include "engine/render/gl/State.h"
#include "engine/render/voxel/VoxelModel.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int sphereColumns = 24;
constexpr int sphereRows = 12;
constexpr int ringSegments = 48;
constexpr float ringInnerRadius = 0.45f;
constexpr glm::vec3 upwards(0.0f, 1.0f, 0.0f);
/// Where the shader finds the mesh's unit, the same for all its vertices.
constexpr GLuint unitLocation = 15;

// Parts in -1..1 become -127..127. Leaving -128 unused keeps opposite directions exact mirrors of
// each other.
glm::i8vec3 Packed(const glm::vec3& direction)
{
    return glm::round(direction * float(INT8_MAX));
}

/// How far a position is from the origin along the axis where it is farthest.
float Reach(const glm::vec3& position)
{
    const glm::vec3 distances = glm::abs(position);
    return std::max({distances.x, distances.y, distances.z});
}

/// The step that a mesh's positions are counted in: the grain that they lie on, halved or doubled until the farthest
/// just fits in sixteen bits. Positions on the grain then come back exactly as they were.
float UnitFor(float reach, float grain)
{
    float unit = grain;
    while (reach > unit * float(INT16_MAX))
        unit *= 2.0f;
    // With a reach of 0.5 and a grain of 1 this stops at 1/32768, where 0.5 is stored as 16384;
    // one more halving would make it 32768, just past the largest short. The test for a reach
    // above 0 matters, because a mesh that is all at the origin would otherwise be halved for
    // ever.
    while (reach > 0.0f && reach <= unit * 0.5f * float(INT16_MAX))
        unit *= 0.5f;
    return unit;
}

glm::i16vec3 PackedPosition(const glm::vec3& position, float unit)
{
    return glm::clamp(glm::round(position / unit), -float(INT16_MAX), float(INT16_MAX));
}

/// A vertex of a primitive before its position is packed, which waits for the farthest of them.
struct Corner {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 swell{0.0f};
};

struct Geometry {
    std::vector<glm::vec3> positions;
    std::vector<Mesh::Vertex> vertices;
    std::vector<glm::u16vec2> uvs;
    std::vector<uint32_t> indices;

    /// Adds a grid of quads; `cornerAt` takes a place on it, from (0, 0) to (1, 1).
    template <class CornerAt>
    void AddSheet(uint32_t columns, uint32_t rows, CornerAt cornerAt)
    {
        // A sheet has one more vertex than quads each way, so a single quad has 4 vertices and the
        // indices 0, 1, 3, 0, 3, 2. Counting from `vertices.size()` lets several sheets share one
        // geometry. `below` is the vertex under this one, which is added only with the next row.
        for (uint32_t row = 0; row <= rows; ++row) {
            for (uint32_t column = 0; column <= columns; ++column) {
                const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(columns, rows);
                const auto here = static_cast<uint32_t>(vertices.size());
                const uint32_t below = here + columns + 1;
                const Corner corner = cornerAt(uv);
                positions.push_back(corner.position);
                vertices.push_back({.normal = Packed(corner.normal), .swell = Packed(corner.swell)});
                uvs.emplace_back(uv * float(UINT16_MAX));
                // The last row and column only close the quads before them and start none.
                if (row < rows && column < columns)
                    indices.insert(indices.end(), {here, here + 1, below + 1, here, below + 1, below});
            }
        }
    }

    /// Gives the unit that the positions are packed in. A primitive lies on no grid, so any power of two serves.
    float PackPositions()
    {
        float reach = 0.0f;
        for (const glm::vec3& position : positions)
            reach = std::max(reach, Reach(position));
        const float unit = UnitFor(reach, 1.0f);
        for (size_t i = 0; i < positions.size(); ++i)
            vertices[i].position = PackedPosition(positions[i], unit);
        return unit;
    }

    float Radius() const
    {
        float radius = 0.0f;
        for (const glm::vec3& position : positions)
            radius = std::max(radius, glm::length(position));
        return radius;
    }
};

glm::vec3 Heading(float turns)
{
    const float angle = turns * glm::two_pi<float>();
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

/// Zeros for the picture's place on the meshes that have none, as many as the largest of them needs.
GLuint NoUvs(size_t count)
{
    // One buffer serves all such meshes. It grows by a new upload under the same handle, so meshes
    // that took the handle earlier need no change.
    static const GLuint buffer = gl::NewBuffer();
    static size_t size = 0;
    if (count > size) {
        size = count;
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        gl::Upload(GL_ARRAY_BUFFER, std::vector<glm::u16vec2>(count), GL_STATIC_DRAW);
    }
    return buffer;
}

} // namespace

static_assert(sizeof(Mesh::Vertex) == 16);

Mesh::Mesh(Form form, float unit, float radius, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
           std::vector<glm::u16vec2> uvs)
    : form(form), vertices(std::move(vertices)), uvs(std::move(uvs)), unit(unit), radius(radius)
{
    if (!this->vertices.empty()) {
        // The box comes from the packed positions, so it fits what is drawn. It must be found
        // here, as PositionOf has nothing to read after Upload.
        low = high = PositionOf(0);
        for (size_t vertex = 1; vertex < this->vertices.size(); ++vertex) {
            low = glm::min(low, PositionOf(vertex));
            high = glm::max(high, PositionOf(vertex));
        }
    }
    hasGlowingSurface = std::ranges::any_of(this->vertices, [](const Vertex& vertex) { return vertex.color.a > 0; });
    if (form == Form::Boxy)
        indices = GroupedBySide(indices);
    // A sixteen-bit index reaches vertex 65535.
    if (this->vertices.size() <= size_t{UINT16_MAX} + 1)
        this->indices = std::vector<uint16_t>(indices.begin(), indices.end());
    else
        this->indices = std::move(indices);
}

std::vector<uint32_t> Mesh::GroupedBySide(const std::vector<uint32_t>& indices)
{
    // A boxy mesh's faces are square to its axes, so a triangle's first corner tells its side.
    const auto sideOf = [&](size_t firstCorner) {
        // A normal of (0, -127, 0) sets only bit 3, so the triangle belongs to side 3. With no bit
        // set, countr_zero gives the full width of the type, which the minimum turns into the
        // extra last group.
        const glm::vec3 normal(vertices[indices[firstCorner]].normal);
        return std::min(std::countr_zero(SidesSeenFrom(normal)), sideCount);
    };
    std::array<uint32_t, sideCount + 1> counts{};
    for (size_t first = 0; first + 2 < indices.size(); first += 3)
        counts[sideOf(first)] += 3;
    // Where the next triangle of each side goes; those that face no side come last, and are never drawn.
    std::array<uint32_t, sideCount + 1> next{};
    for (int side = 1; side <= sideCount; ++side)
        next[side] = next[side - 1] + counts[side - 1];
    // Must be taken before the loop below, which moves `next` on as it places the triangles. With
    // six indices on each side, side 2 gets the range that starts at 12.
    for (int side = 0; side < sideCount; ++side)
        ranges[side] = {next[side], counts[side]};

    std::vector<uint32_t> grouped(indices.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        uint32_t& place = next[sideOf(first)];
        std::copy_n(indices.begin() + ptrdiff_t(first), 3, grouped.begin() + place);
        place += 3;
    }
    return grouped;
}

Mesh Mesh::Cube()
{
    const glm::mat3 axes(1.0f);
    Geometry cube;
    // The sides run +x, -x, +y, -y, +z, -z, the same order as the bits of SidesSeenFrom.
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const glm::vec3 normal = side % 2 == 0 ? axes[axis] : -axes[axis];
        cube.AddSheet(1, 1, [&](glm::vec2 uv) {
            // Each part is 1 or -1, so a corner's copies on its three faces have the same swell,
            // and the faces stay joined when pushed out along it. On side 0, uv (0, 0) gives (1,
            // 1, -1).
            const glm::vec3 corner =
                normal + axes[(axis + 2) % 3] * (uv.x * 2.0f - 1.0f) + axes[(axis + 1) % 3] * (1.0f - uv.y * 2.0f);
            return Corner{corner * 0.5f, normal, corner};
        });
    }
    const float unit = cube.PackPositions();
    return {Form::Boxy, unit, cube.Radius(), std::move(cube.vertices), std::move(cube.indices), std::move(cube.uvs)};
}

Mesh Mesh::Sphere()
{
    Geometry sphere;
    // Rows run from the upper pole to the lower. The first and last columns lie on the same line
    // but are separate vertices, as the picture is at 0 on one and at 1 on the other.
    sphere.AddSheet(sphereColumns, sphereRows, [](glm::vec2 uv) {
        const float fromPole = uv.y * glm::pi<float>();
        const glm::vec3 normal = Heading(uv.x) * std::sin(fromPole) + upwards * std::cos(fromPole);
        return Corner{normal * 0.5f, normal, normal};
    });
    const float unit = sphere.PackPositions();
    return {Form::Rounded,        unit, sphere.Radius(), std::move(sphere.vertices), std::move(sphere.indices),
            std::move(sphere.uvs)};
}

Mesh Mesh::Quad()
{
    // Lies flat in x and z, with the picture's first row at z = 0.5. The swell stays zero.
    Geometry quad;
    quad.AddSheet(1, 1, [](glm::vec2 uv) { return Corner{{uv.x - 0.5f, 0.0f, 0.5f - uv.y}, upwards}; });
    const float unit = quad.PackPositions();
    return {Form::Flat, unit, quad.Radius(), std::move(quad.vertices), std::move(quad.indices), std::move(quad.uvs)};
}

Mesh Mesh::Ring()
{
    Geometry ring;
    // The outer edge, at 0.5, is the sheet's first row and the inner edge its second.
    ring.AddSheet(ringSegments, 1,
                  [](glm::vec2 uv) { return Corner{Heading(uv.x) * glm::mix(0.5f, ringInnerRadius, uv.y), upwards}; });
    const float unit = ring.PackPositions();
    return {Form::Flat, unit, ring.Radius(), std::move(ring.vertices), std::move(ring.indices), std::move(ring.uvs)};
}

Mesh Mesh::FromVoxels(const VoxelMesh& voxels)
{
    float radius = 0.0f;
    float reach = 0.0f;
    for (const VoxelVertex& vertex : voxels.vertices) {
        radius = std::max(radius, glm::length(vertex.position));
        reach = std::max(reach, Reach(vertex.position));
    }
    // The corners of voxels lie on a grid of half their size.
    const float unit = UnitFor(reach, voxels.voxelSize * 0.5f);
    std::vector<Vertex> vertices;
    vertices.reserve(voxels.vertices.size());
    for (const VoxelVertex& vertex : voxels.vertices) {
        vertices.push_back({.position = PackedPosition(vertex.position, unit),
                            .normal = Packed(glm::vec3(vertex.normal)),
                            .color = vertex.color});
    }

    // Each triangle is half a rectangle, and so has the rectangle's box: its corners swell away from the box's centre.
    for (size_t first = 0; first < voxels.indices.size(); first += 3) {
        const std::array<uint32_t, 3> corners{voxels.indices[first], voxels.indices[first + 1],
                                              voxels.indices[first + 2]};
        const auto at = [&](int corner) { return voxels.vertices[corners[corner]].position; };
        const glm::vec3 low = glm::min(at(0), glm::min(at(1), at(2)));
        const glm::vec3 high = glm::max(at(0), glm::max(at(1), at(2)));
        for (int corner = 0; corner < 3; ++corner) {
            Vertex& vertex = vertices[corners[corner]];
            // The face is flat along its normal, so the sign there is 0 and the sum can't overflow
            // a byte. For a rectangle facing +y from x 1 to 3 and z 3 to 5, the corner at (1, 3)
            // gets (-127, 127, -127). Both triangles of a rectangle give a shared corner the same
            // value.
            vertex.swell = vertex.normal + Packed(glm::sign(at(corner) - (low + high) * 0.5f));
        }
    }
    Mesh mesh(Form::Boxy, unit, radius, std::move(vertices), voxels.indices);
    mesh.cover = voxels.cover;
    mesh.slab = voxels.slab;
    return mesh;
}

// Defined here, where SlabPicture is a complete type, as deleting the held picture requires.
Mesh::Mesh(Mesh&&) noexcept = default;
Mesh& Mesh::operator=(Mesh&&) noexcept = default;
Mesh::~Mesh() = default;

SlabPicture& Mesh::SlabPictureOf() const
{
    // Made when first asked for, then kept, so later calls give the same picture.
    if (!slabPicture)
        slabPicture = std::make_unique<SlabPicture>();
    return *slabPicture;
}

// Only good until the first draw, since Upload empties `vertices`.
glm::vec3 Mesh::PositionOf(size_t vertex) const
{
    return glm::vec3(vertices[vertex].position) * unit;
}

Mesh::Sides Mesh::SidesSeenFrom(const glm::vec3& direction) const
{
    if (form != Form::Boxy)
        return 0;

    constexpr float edgeOn = 0.001f;
    // Scaled by the length, so the direction need not be a unit vector. A side within about a
    // thousandth of edge-on is left out, and a zero direction sees none. For (0, 3, -4) the limit
    // is 0.005, and bits 2 and 5 are set, which makes 36.
    const float least = glm::length(direction) * edgeOn;
    Sides sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) > least)
            sides |= 1 << (axis * 2 + (direction[axis] < 0.0f));
    }
    return sides;
}

Mesh::Indices Mesh::IndicesOf(Sides sides) const
{
    return std::visit(
        [&]<class Index>(const std::vector<Index>& all) -> Indices {
            // Other forms have no ranges by side, so they give all their indices whatever `sides`
            // says.
            if (form != Form::Boxy)
                return all;
            std::vector<Index> seen;
            for (int side = 0; side < sideCount; ++side) {
                if (sides & (1 << side)) {
                    // Works because GroupedBySide has put each side's triangles in one run. The
                    // width of the indices carries over from the stored ones.
                    const auto first = all.begin() + ranges[side].first;
                    seen.insert(seen.end(), first, first + ranges[side].count);
                }
            }
            return seen;
        },
        indices);
}

void Mesh::Upload() const
{
    vertexBuffer = gl::NewBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::Upload(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
    if (uvs.empty()) {
        uvBuffer = NoUvs(vertices.size());
    } else {
        uvBuffer = gl::NewBuffer();
        glBindBuffer(GL_ARRAY_BUFFER, uvBuffer);
        gl::Upload(GL_ARRAY_BUFFER, uvs, GL_STATIC_DRAW);
    }
    // The buffers hold the data from here on. `indices` must stay, as IndicesOf cuts further sets
    // of sides from it later.
    vertices = {};
    uvs = {};
}

void Mesh::DrawInstances(Sides sides, int count) const
{
    // Waiting for the first draw lets a mesh be built without a context. A handle of 0 means not
    // yet uploaded.
    if (vertexBuffer == 0)
        Upload();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), GL_SHORT, false);
    gl::SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), GL_BYTE);
    gl::SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    gl::SetAttribute(3, 3, sizeof(Vertex), offsetof(Vertex, swell), GL_BYTE);
    glBindBuffer(GL_ARRAY_BUFFER, uvBuffer);
    gl::SetAttribute(4, 2, sizeof(glm::u16vec2), 0, GL_UNSIGNED_SHORT);
    // A constant attribute belongs to the context and not to the mesh or its buffers, so it is set
    // again for each draw.
    glVertexAttrib1f(unitLocation, unit);

    // Keyed by the set of sides: the first draw of a set builds its buffer, and later ones reuse
    // it.
    IndexBuffer& buffer = indexBuffers[sides];
    if (buffer.handle == 0) {
        buffer.handle = gl::NewBuffer();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.handle);
        std::visit(
            [&](const auto& seen) {
                buffer.count = static_cast<int>(seen.size());
                gl::Upload(GL_ELEMENT_ARRAY_BUFFER, seen, GL_STATIC_DRAW);
            },
            IndicesOf(sides));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.handle);

    // Only rounded meshes are culled here. Boxy ones drop their far sides through the choice of
    // indices, and flat ones can be seen from both faces. Culling goes off again after the draw,
    // so that it doesn't carry over to the next mesh.
    if (form == Form::Rounded) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
    }
    // Must match the width that was uploaded, or the buffer would be read with the wrong stride.
    const bool isNarrow = std::holds_alternative<std::vector<uint16_t>>(indices);
    glDrawElementsInstanced(GL_TRIANGLES, buffer.count, isNarrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr, count);
    glDisable(GL_CULL_FACE);
}

} // namespace engine
