#include "engine/render/voxel/VoxelMesher.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// A corner's brightness by the number of voxels that crowd it.
constexpr std::array cornerLight{1.0f, 0.8f, 0.68f, 0.56f};

/// The corners of a face in the order of their winding, as steps along its two axes.
constexpr std::array<glm::ivec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

struct Face {
    Voxel voxel;
    std::array<std::uint8_t, 4> crowding{};

    bool operator==(const Face&) const = default;

    // Stretching a face along a gradient would smear its shading.
    bool IsEvenAlongU() const { return crowding[0] == crowding[1] && crowding[3] == crowding[2]; }
    bool IsEvenAlongV() const { return crowding[0] == crowding[3] && crowding[1] == crowding[2]; }
};

/// Meshes the faces that look one way, slice by slice. The axes u and v span a slice, with u x v = the normal.
class SideMesher {
public:
    SideMesher(const VoxelGrid& source, const CellBox& box, const VoxelMeshOptions& meshOptions, int facing, int sign)
        : grid(source), bounds(box), options(meshOptions), axis(facing), u((facing + (sign > 0 ? 1 : 2)) % 3),
          v(3 - facing - u), width(box.Size()[u]), height(box.Size()[v]), faces(static_cast<size_t>(width) * height)
    {
        normal[axis] = sign;
    }

    void AddTo(VoxelMesh& mesh)
    {
        for (slice = bounds.min[axis]; slice <= bounds.max[axis]; ++slice) {
            for (int j = 0; j < height; ++j)
                for (int i = 0; i < width; ++i)
                    faces[j * width + i] = FaceOf(CellAt({i, j}));
            for (int j = 0; j < height; ++j)
                for (int i = 0; i < width; ++i)
                    if (const Face face = faces[j * width + i]; face.voxel.IsSolid())
                        AddRectangle(mesh, face, {i, j}, TakeRectangle(face, {i, j}));
        }
    }

private:
    glm::ivec3 CellAt(glm::ivec2 place) const
    {
        glm::ivec3 cell = bounds.min;
        cell[axis] = slice;
        cell[u] += place.x;
        cell[v] += place.y;
        return cell;
    }

    Face FaceOf(glm::ivec3 cell) const
    {
        Face face{grid.At(cell)};
        if (!face.voxel.IsSolid() || grid.At(cell + normal).IsSolid())
            return {};
        const bool isUnderside = normal.y < 0;
        if (options.isShaded && face.voxel.kind == Voxel::Kind::Matte && !isUnderside)
            for (std::size_t i = 0; i < corners.size(); ++i)
                face.crowding[i] = Crowding(cell + normal, corners[i] * 2 - 1);
        return face;
    }

    std::uint8_t Crowding(glm::ivec3 above, glm::ivec2 towards) const
    {
        glm::ivec3 stepU(0);
        glm::ivec3 stepV(0);
        stepU[u] = towards.x;
        stepV[v] = towards.y;
        const int sides = grid.At(above + stepU).IsSolid() + grid.At(above + stepV).IsSolid();
        return static_cast<std::uint8_t>(sides == 2 ? 3 : sides + grid.At(above + stepU + stepV).IsSolid());
    }

    /// Clears the widest, then tallest, rectangle of like faces that starts at a place, and gives its size.
    glm::ivec2 TakeRectangle(const Face& face, glm::ivec2 start)
    {
        const auto row = [&](int j) { return faces.begin() + static_cast<ptrdiff_t>(start.y + j) * width + start.x; };
        glm::ivec2 size(1);
        while (face.IsEvenAlongU() && start.x + size.x < width && row(0)[size.x] == face)
            ++size.x;
        while (face.IsEvenAlongV() && start.y + size.y < height &&
               std::count(row(size.y), row(size.y) + size.x, face) == size.x)
            ++size.y;
        for (int j = 0; j < size.y; ++j)
            std::fill_n(row(j), size.x, Face{});
        return size;
    }

    void AddRectangle(VoxelMesh& mesh, const Face& face, glm::ivec2 start, glm::ivec2 size) const
    {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const int glow = face.voxel.kind == Voxel::Kind::Glowing ? 255 : 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec3 point = glm::vec3(CellAt(start + corners[i] * size) + glm::max(normal, 0)) - 0.5f;
            const glm::vec3 color = glm::vec3(face.voxel.color) * cornerLight[face.crowding[i]];
            mesh.vertices.push_back(
                {(point - options.origin) * options.voxelSize, glm::i8vec4(normal, 0), glm::u8vec4(color, glow)});
        }

        // Splitting along the lighter diagonal keeps a dark corner from streaking across the face.
        const std::uint32_t turn = face.crowding[0] + face.crowding[2] > face.crowding[1] + face.crowding[3];
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(first + (corner + turn) % 4);
    }

    const VoxelGrid& grid;
    const CellBox bounds;
    const VoxelMeshOptions& options;
    const int axis, u, v;
    const int width, height;
    std::vector<Face> faces;
    glm::ivec3 normal{0};
    int slice = 0;
};

/// The highest layer of cells that fills the grid's whole footprint.
std::optional<VoxelCover> CoverOf(const VoxelGrid& grid, const CellBox& bounds, const VoxelMeshOptions& options)
{
    const auto isFull = [&](int y) {
        for (int z = bounds.min.z; z <= bounds.max.z; ++z)
            for (int x = bounds.min.x; x <= bounds.max.x; ++x)
                if (!grid.At({x, y, z}).IsSolid())
                    return false;
        return true;
    };
    for (int y = bounds.max.y; y >= bounds.min.y; --y) {
        if (!isFull(y))
            continue;
        const glm::vec3 low = (glm::vec3(bounds.min) - 0.5f - options.origin) * options.voxelSize;
        const glm::vec3 high = (glm::vec3(bounds.max) + 0.5f - options.origin) * options.voxelSize;
        return VoxelCover{{low.x, low.z}, {high.x, high.z}, (float(y) + 0.5f - options.origin.y) * options.voxelSize};
    }
    return std::nullopt;
}

/// The tops of a grid that is one layer deep, with no cell empty. A top has nothing above it to shade its corners.
std::optional<VoxelSlab> SlabOf(const VoxelGrid& grid, const CellBox& bounds)
{
    if (bounds.min.y != bounds.max.y)
        return std::nullopt;
    VoxelSlab slab{{bounds.Size().x, bounds.Size().z}, {}};
    slab.tops.reserve(size_t(slab.cells.x) * size_t(slab.cells.y));
    for (int z = bounds.min.z; z <= bounds.max.z; ++z) {
        for (int x = bounds.min.x; x <= bounds.max.x; ++x) {
            const Voxel voxel = grid.At({x, bounds.min.y, z});
            if (!voxel.IsSolid())
                return std::nullopt;
            slab.tops.emplace_back(voxel.color, voxel.kind == Voxel::Kind::Glowing ? 255 : 0);
        }
    }
    return slab;
}

} // namespace

VoxelMesh MeshVoxels(const VoxelGrid& grid, const VoxelMeshOptions& options)
{
    VoxelMesh mesh{.voxelSize = options.voxelSize};
    const CellBox bounds = grid.Bounds();
    if (bounds.IsEmpty())
        return mesh;

    constexpr std::array<std::pair<int, int>, 5> upperSides{{{1, 1}, {2, -1}, {2, 1}, {0, -1}, {0, 1}}};
    for (const auto& [axis, sign] : upperSides)
        SideMesher(grid, bounds, options, axis, sign).AddTo(mesh);
    mesh.undersideStart = mesh.indices.size();
    SideMesher(grid, bounds, options, 1, -1).AddTo(mesh);
    mesh.cover = CoverOf(grid, bounds, options);
    mesh.slab = SlabOf(grid, bounds);
    return mesh;
}

} // namespace engine
