#pragma once

#include "engine/render/voxel/VoxelGrid.h"
#include "engine/render/voxel/VoxelModel.h"

namespace engine {

struct VoxelMeshOptions {
    /// The point of the grid that becomes (0, 0, 0). Whole coordinates are the centres of cells.
    glm::vec3 origin{0};
    float voxelSize = 1;
    /// Darkens the corners that other voxels crowd, at the price of more triangles.
    bool isShaded = true;
};

/// Covers the grid's open faces with as few rectangles as a greedy sweep finds.
VoxelMesh MeshVoxels(const VoxelGrid& grid, const VoxelMeshOptions& options);

} // namespace engine
