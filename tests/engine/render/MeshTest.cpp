#include "engine/render/Mesh.h"
#include "engine/render/voxel/VoxelModel.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// Upward faces, three corners to a triangle.
VoxelMesh Triangles(const std::vector<glm::vec3>& positions, float voxelSize)
{
    VoxelMesh voxels{.voxelSize = voxelSize};
    for (const glm::vec3& position : positions)
        voxels.vertices.push_back({position, glm::i8vec4(0, 1, 0, 0), glm::u8vec4(255)});
    for (uint32_t first = 0; first + 2 < positions.size(); first += 3)
        voxels.indices.insert(voxels.indices.end(), {first, first + 1, first + 2});
    return voxels;
}

// The edges of pixel-sized voxels fall on the centres of pixels, where the least error moves one by a whole pixel.
TEST(Mesh, CornersOfVoxelsKeepTheirExactPlaces)
{
    for (const float voxelSize : {0.0137f, 1.4f / 23.0f, 0.5f, 3.0f}) {
        std::vector<glm::vec3> positions;
        for (const glm::vec3& halves :
             {glm::vec3(-40.5f, 0.0f, 12.0f), glm::vec3(40.0f, -0.5f, -39.5f), glm::vec3(0.5f, 1.0f, 2.5f)})
            positions.push_back(halves * voxelSize);
        const Mesh mesh = Mesh::FromVoxels(Triangles(positions, voxelSize));
        for (size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(mesh.PositionOf(i), positions[i]) << voxelSize << " " << i;
    }
}

TEST(Mesh, PositionsOffTheGridMoveByLessThanAStep)
{
    struct Case {
        float voxelSize;
        /// How far the farthest lies along an axis.
        float reach;
        std::vector<glm::vec3> positions;
    };
    // The second reaches far more voxels from the middle than sixteen bits can count.
    const Case cases[]{{1.0f, 1000.0f, {{-1000.0f, 3.3f, 0.001f}, {999.9f, -0.7f, 12.0f}, {0.3f, 1000.0f, -1000.0f}}},
                       {0.001f, 100.0f, {{-100.0f, 0.0f, 0.0f}, {99.99f, -0.07f, 12.0f}, {0.3f, 0.0f, 100.0f}}}};
    for (const auto& [voxelSize, reach, positions] : cases) {
        const Mesh mesh = Mesh::FromVoxels(Triangles(positions, voxelSize));
        const float step = reach / INT16_MAX;
        for (size_t i = 0; i < positions.size(); ++i) {
            const glm::vec3 error = glm::abs(mesh.PositionOf(i) - positions[i]);
            EXPECT_LE(std::max({error.x, error.y, error.z}), step) << voxelSize << " " << i;
        }
    }
}

TEST(Mesh, IndicesTakeSixteenBitsOnlyWhileTheyReachEveryVertex)
{
    for (const uint32_t vertexCount : {65536u, 65537u}) {
        const uint32_t last = vertexCount - 1;
        VoxelMesh voxels = Triangles(std::vector<glm::vec3>(vertexCount), 1.0f);
        voxels.indices = {0, last - 1, last};
        const Mesh::Indices indices = Mesh::FromVoxels(voxels).IndicesOf(0b111111);
        EXPECT_EQ(std::holds_alternative<std::vector<uint16_t>>(indices), vertexCount == 65536);
        std::visit([&](const auto& seen) { EXPECT_THAT(seen, ElementsAre(0, last - 1, last)) << vertexCount; },
                   indices);
    }
}

} // namespace
} // namespace engine
