#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct VoxelVertex {
    glm::vec3 position;
    /// One component is 1 or -1; the fourth is padding.
    glm::i8vec4 normal;
    /// sRGB with the corner shading multiplied in. Alpha is 255 where the voxel glows and 0 elsewhere.
    glm::u8vec4 color;
};

/// A layer of voxels that fills a mesh's whole footprint: from above, nothing beneath its top can be seen through it.
struct VoxelCover {
    /// The footprint's corners, as (x, z) in world units.
    glm::vec2 low{0};
    glm::vec2 high{0};
    /// Where the layer's top lies along y.
    float height = 0;
};

/// A mesh that is one full layer of voxels, as its top shows from above: a picture with a texel to a cell.
struct VoxelSlab {
    /// Along x, then along z.
    glm::ivec2 cells{0};
    /// Row by row from the lowest z, each from the lowest x: the colour, with alpha 255 where the voxel glows.
    std::vector<glm::u8vec4> tops;
};

/// Triangles a, b, c whose cross(b - a, c - a) points outwards: clockwise as our left-handed camera sees them.
struct VoxelMesh {
    std::vector<VoxelVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The faces that look down -y come last, from this index on, so a view from above can leave them out.
    std::size_t undersideStart = 0;
    /// In world units. The corners lie on a grid of half of it.
    float voxelSize = 1;
    /// The highest such layer, if the mesh has one.
    std::optional<VoxelCover> cover;
    /// When that layer is all there is.
    std::optional<VoxelSlab> slab;
};

/// How a part moves by itself: a wing's beat, a rotor's turn, a flame's flicker.
struct VoxelMotion {
    enum class Kind { Still, Swing, Spin, Slide, Pulse };

    Kind kind = Kind::Still;
    int axis = 0;
    /// Degrees for a swing or a spin, world units for a slide, a fraction of the length for a pulse.
    float amount = 0;
    float cyclesPerSecond = 0;
    /// In cycles.
    float phase = 0;
};

/// A rigid piece of a model. Its vertices are in world units, relative to its pivot.
struct VoxelPart {
    std::string name;
    glm::vec3 pivot{0};
    VoxelMotion motion;
    VoxelMesh mesh;

    /// From the part's space to the model's, at a moment of its motion.
    glm::mat4 PoseAt(float seconds) const;
};

/// A model written as text (see docs/models.md), meshed and ready to draw.
struct VoxelModel {
    /// Gives the text of a model by its name, such as "Ships/s2_Wasp", or nothing if there is none.
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr const char* extension = ".model";

    /// Throws std::runtime_error, naming file and line, if the model or one that it uses is missing or wrong.
    static VoxelModel Load(const std::string& name, const Reader& read);

    /// Voxels that were given to no part are in the one called "body".
    std::vector<VoxelPart> parts;
    /// The box round all parts at rest, in world units.
    glm::vec3 min{0};
    glm::vec3 max{0};
    float voxelSize = 1;
};

} // namespace engine
