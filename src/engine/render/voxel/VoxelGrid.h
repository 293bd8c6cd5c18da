/*
 * A dense array holds one voxel for each cell of a box, with x running fastest, then y, then z.
 * Reading outside the box gives an empty voxel, while writing a solid one there enlarges it.
 * Walking the box and computing an index must follow the same order, since the walk over solid
 * voxels simply counts along the array.
 */
#pragma once

#include <glm/glm.hpp>

#include <climits>
#include <cstdint>
#include <vector>

namespace engine {

struct Voxel {
    enum class Kind : std::uint8_t { Empty, Matte, Glowing };

    glm::u8vec3 color{0};
    Kind kind = Kind::Empty;

    bool IsSolid() const { return kind != Kind::Empty; }
    bool operator==(const Voxel&) const = default;
};

/// A box of cells, both corners included.
struct CellBox {
    // Starts inside out, so that the first box included sets both corners and a walk over it
    // visits nothing.
    glm::ivec3 min{INT_MAX};
    glm::ivec3 max{INT_MIN};

    bool IsEmpty() const { return min.x > max.x; }
    // Means nothing for an empty box, where the subtraction overflows.
    glm::ivec3 Size() const { return max - min + 1; }

    bool Contains(glm::ivec3 cell) const
    {
        return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y && cell.z >= min.z &&
               cell.z <= max.z;
    }

    void Include(const CellBox& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (int z = min.z; z <= max.z; ++z)
            for (int y = min.y; y <= max.y; ++y)
                for (int x = min.x; x <= max.x; ++x)
                    visit(glm::ivec3(x, y, z));
    }
};

/// Voxels at whole coordinates, in a block that grows to hold whatever is put in it.
class VoxelGrid {
public:
    Voxel At(glm::ivec3 cell) const { return room.Contains(cell) ? voxels[IndexOf(cell)] : Voxel{}; }
    void Set(glm::ivec3 cell, Voxel voxel);

    /// The smallest box round the solid voxels.
    CellBox Bounds() const;

    template <class Visit>
    void ForEachSolid(Visit visit) const
    {
        std::size_t index = 0;
        // The visitor must not make this grid grow, which would replace the room and voxels being
        // walked.
        room.ForEach([&](glm::ivec3 cell) {
            if (const Voxel voxel = voxels[index++]; voxel.IsSolid())
                visit(cell, voxel);
        });
    }

private:
    std::size_t IndexOf(glm::ivec3 cell) const
    {
        // In a room of -4 to 4 each way, cell (0, 0, 0) is in row 4 * 9 + 4 = 40, at index 40 * 9
        // + 4 = 364. The cell must lie in the room.
        const std::size_t row = (cell.z - room.min.z) * (room.max.y - room.min.y + 1) + cell.y - room.min.y;
        return row * (room.max.x - room.min.x + 1) + cell.x - room.min.x;
    }

    void GrowTo(glm::ivec3 cell);

    CellBox room;
    std::vector<Voxel> voxels;
};

} // namespace engine
