#pragma once

#include "engine/render/voxel/VoxelGrid.h"
#include "engine/render/voxel/VoxelModel.h"
#include "engine/render/voxel/VoxelStatement.h"

#include <map>

namespace engine {

/// A model before it is meshed. Places are in cells.
struct VoxelSculpture {
    struct Part {
        std::string name;
        std::optional<glm::vec3> pivot;
        VoxelMotion motion;
        VoxelGrid grid;
    };

    std::vector<Part> parts{{"body", {}, {}, {}}};
    std::optional<glm::vec3> origin;
    /// The longer of width and length in world units; without it, voxelSize holds.
    std::optional<float> size;
    float voxelSize = 0.1f;
    bool isShaded = true;
};

/// A value in 0..1 that depends on nothing but its arguments.
float CellNoise(glm::ivec3 cell, std::uint32_t salt);

/// Carries out the commands of a model's text, which docs/models.md describes.
class VoxelParser {
public:
    static VoxelSculpture Parse(const std::string& name, const VoxelModel::Reader& read);

private:
    /// Where and how the command in hand puts its voxels.
    struct Brush {
        glm::ivec3 offset{0};
        bool onlyRecolors = false;
    };

    /// The axes along which a map's columns, rows and thickness run.
    struct View {
        int across, up, depth;
    };

    VoxelParser(const VoxelModel::Reader& reader, int depth) : read(reader), nesting(depth) {}

    void RunText(const std::string& name, const std::string& text);
    void RunFileNamedBy(VoxelStatement& statement);
    void Run(VoxelStatement& statement);

    void Size(VoxelStatement& statement) { sculpture.size = statement.PositiveNumber(); }
    void VoxelSize(VoxelStatement& statement) { sculpture.voxelSize = statement.PositiveNumber(); }
    void Origin(VoxelStatement& statement) { sculpture.origin = statement.Point(); }
    void Flat(VoxelStatement&) { sculpture.isShaded = false; }
    void Color(VoxelStatement& statement) { DefineColors(statement, Voxel::Kind::Matte); }
    void Glow(VoxelStatement& statement) { DefineColors(statement, Voxel::Kind::Glowing); }
    void DefineColors(VoxelStatement& statement, Voxel::Kind kind);
    void Mirror(VoxelStatement& statement);
    void Part(VoxelStatement& statement);
    void Pair(VoxelStatement& statement);
    void Paint(VoxelStatement& statement);
    void Repeat(VoxelStatement& statement);
    void Stamp(VoxelStatement& statement);
    void Speckle(VoxelStatement& statement);

    void Box(VoxelStatement& statement);
    void Ball(VoxelStatement& statement);
    void Cylinder(VoxelStatement& statement) { Column(statement, false); }
    void Cone(VoxelStatement& statement) { Column(statement, true); }
    void Column(VoxelStatement& statement, bool tapers);
    void Ring(VoxelStatement& statement);
    void Line(VoxelStatement& statement);
    void Terrain(VoxelStatement& statement);

    void Top(VoxelStatement& statement) { Map(statement, {0, 2, 1}); }
    void Front(VoxelStatement& statement) { Map(statement, {0, 1, 2}); }
    void Side(VoxelStatement& statement) { Map(statement, {2, 1, 0}); }
    void Map(VoxelStatement& statement, View view);
    void Lathe(VoxelStatement& statement);

    Voxel ColorOf(const VoxelStatement& statement, char letter) const;
    Voxel ReadColor(VoxelStatement& statement) const;
    void Put(glm::ivec3 cell, Voxel voxel);
    void Fill(Voxel voxel, glm::vec3 centre, glm::vec3 reach, const std::function<bool(glm::vec3)>& contains);

    const VoxelModel::Reader& read;
    int nesting;
    VoxelSculpture sculpture;
    std::map<char, Voxel> palette{{'_', Voxel{}}};
    Brush brush;
    glm::bvec3 mirror{false};
    std::size_t currentPart = 0;
    /// The part after the current one takes the mirror image of whatever is drawn.
    bool isPair = false;
};

} // namespace engine
