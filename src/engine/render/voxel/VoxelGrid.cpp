/*
 * Writing outside the block replaces it with a larger one and copies the solid voxels across;
 * writing inside it just overwrites a cell.
 */
#include "engine/render/voxel/VoxelGrid.h"

#include <utility>

namespace engine {

void VoxelGrid::Set(glm::ivec3 cell, Voxel voxel)
{
    if (!room.Contains(cell)) {
        // Cells outside already read as empty, so clearing one needs no room.
        if (!voxel.IsSolid())
            return;
        GrowTo(cell);
    }
    voxels[IndexOf(cell)] = voxel;
}

CellBox VoxelGrid::Bounds() const
{
    CellBox bounds;
    ForEachSolid([&](glm::ivec3 cell, Voxel) { bounds.Include({cell, cell}); });
    return bounds;
}

void VoxelGrid::GrowTo(glm::ivec3 cell)
{
    constexpr int leastSpare = 4;
    // An empty room has no usable size, so the first cell gets 4 spare cells on each side, 9 along
    // each axis.
    const glm::ivec3 spare = room.IsEmpty() ? glm::ivec3(leastSpare) : room.Size() / 2;

    VoxelGrid grown;
    grown.room = room;
    // Only the sides that the cell lies beyond move: a room of -4 to 4 asked for 6 becomes -4 to
    // 10.
    for (int axis = 0; axis < 3; ++axis) {
        if (cell[axis] < room.min[axis])
            grown.room.min[axis] = cell[axis] - spare[axis];
        if (cell[axis] > room.max[axis])
            grown.room.max[axis] = cell[axis] + spare[axis];
    }
    const glm::ivec3 size = grown.room.Size();
    grown.voxels.resize(static_cast<std::size_t>(size.x) * size.y * size.z);
    ForEachSolid([&](glm::ivec3 old, Voxel voxel) { grown.voxels[grown.IndexOf(old)] = voxel; });
    *this = std::move(grown);
}

} // namespace engine
