/*
 * Turns a parsed sculpture into meshed parts, and poses a part at a moment of its motion. Load
 * first joins the bounds of the parts, since they share one origin and one voxel size, and then
 * meshes each grid that isn't empty about its own pivot. PoseAt moves that pivot back to its place
 * in the model.
 */
#include "engine/render/voxel/VoxelModel.h"

#include "engine/render/voxel/VoxelMesher.h"
#include "engine/render/voxel/VoxelParser.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <stdexcept>

namespace engine {

glm::mat4 VoxelPart::PoseAt(float seconds) const
{
    glm::mat4 rest = glm::translate(glm::mat4(1), pivot);
    const float cycles = seconds * motion.cyclesPerSecond + motion.phase;
    const float wave = motion.amount * std::sin(cycles * glm::two_pi<float>());
    glm::vec3 axis(0);
    axis[motion.axis] = 1;

    switch (motion.kind) {
    case VoxelMotion::Kind::Swing: return glm::rotate(rest, glm::radians(wave), axis);
    // A spin takes the cycles and not their sine, so it keeps turning one way: an amount of 360 at
    // 1.25 cycles gives 450 degrees.
    case VoxelMotion::Kind::Spin: return glm::rotate(rest, glm::radians(motion.amount * cycles), axis);
    case VoxelMotion::Kind::Slide: return glm::translate(rest, axis * wave);
    // The axes that don't pulse are 0 here and so keep a scale of 1.
    case VoxelMotion::Kind::Pulse: return glm::scale(rest, 1.0f + axis * wave);
    case VoxelMotion::Kind::Still: break;
    }
    return rest;
}

VoxelModel VoxelModel::Load(const std::string& name, const Reader& read)
{
    const VoxelSculpture sculpture = VoxelParser::Parse(name, read);
    CellBox bounds;
    for (const VoxelSculpture::Part& part : sculpture.parts)
        bounds.Include(part.grid.Bounds());
    if (bounds.IsEmpty())
        throw std::runtime_error(name + extension + ": the model has no voxels");

    const glm::vec3 extent = bounds.Size();
    const glm::vec3 origin = sculpture.origin.value_or(glm::vec3(bounds.min + bounds.max) / 2.0f);
    VoxelModel model;
    // The height doesn't count: a size of 2 for 10 x 30 x 4 cells gives voxels of 0.2.
    model.voxelSize = sculpture.size ? *sculpture.size / std::max(extent.x, extent.z) : sculpture.voxelSize;
    model.min = (glm::vec3(bounds.min) - 0.5f - origin) * model.voxelSize;
    model.max = model.min + extent * model.voxelSize;

    for (const VoxelSculpture::Part& source : sculpture.parts) {
        if (source.grid.Bounds().IsEmpty())
            continue;
        const glm::vec3 pivot = source.pivot.value_or(origin);
        VoxelPart part{source.name, (pivot - origin) * model.voxelSize, source.motion,
                       MeshVoxels(source.grid, {pivot, model.voxelSize, sculpture.isShaded})};
        // Up to here a slide is in cells. Degrees and fractions don't depend on the voxel size.
        if (part.motion.kind == VoxelMotion::Kind::Slide)
            part.motion.amount *= model.voxelSize;
        model.parts.push_back(std::move(part));
    }
    return model;
}

} // namespace engine
