#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/gl/MeshBatch.h"
#include "engine/render/voxel/VoxelModel.h"

#include <GLES3/gl3.h>

#include <array>
#include <vector>

namespace engine {

/// The top of a flat ground as a picture of a texel to a voxel, coloured and lit as a copy of its mesh would be. A
/// software renderer copies such a picture onto its target by a quicker path than it fills the mesh's many triangles.
class SlabPicture {
public:
    SlabPicture() = default;
    SlabPicture(const SlabPicture&) = delete;
    SlabPicture& operator=(const SlabPicture&) = delete;
    // The picture is kept for as long as the process, like the meshes' buffers: meshes last as long as their models,
    // and the last go after the context.
    ~SlabPicture() = default;

    /// The picture of the slab's tops for this copy, in the windows' order of channels and sampled at the nearest
    /// texel. It is made again only when the copy's colours or light differ from the last.
    GLuint Prepare(const VoxelSlab& slab, const gl::MeshBatch::Instance& instance, const Lighting& lighting,
                   float glowShare);

private:
    /// What the colours depend on besides the slab: the copy's colour, wash, accent and finish, then the light on a
    /// top and the share of glow.
    using Key = std::array<float, 20>;

    GLuint texture = 0;
    Key key{};
    std::vector<glm::u8vec4> texels;
};

} // namespace engine
