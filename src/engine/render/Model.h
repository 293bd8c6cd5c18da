#pragma once

#include "engine/content/Node.h"
#include "engine/render/Mesh.h"
#include "engine/render/voxel/VoxelModel.h"

namespace engine {

/// A shape that can be drawn: a voxel model, or one of "Cube", "Sphere", "Quad" and "Ring". A voxel model is meshed
/// when its parts are first asked for.
class Model {
public:
    struct Part {
        /// Its name, pivot and motion; the triangles have moved to `mesh`.
        VoxelPart rig;
        Mesh mesh;
    };

    struct Bounds {
        glm::vec3 min{-0.5f};
        glm::vec3 max{0.5f};
    };

    static constexpr std::string_view folder = "Models/";

    /// By its name within the models' folder, such as "Ships/s2_Wasp". It lasts for good. Null when there is none.
    static const Model* Find(std::string_view name);

    /// Empty, with a fault logged, for a model that cannot be read.
    const std::vector<Part>& Parts() const;
    Bounds RestingBounds() const;
    std::string_view Name() const { return name; }
    bool IsQuad() const { return name == "Quad"; }

private:
    explicit Model(std::string_view name) : name(name) {}
    void Build() const;

    std::string name;
    mutable bool isBuilt = false;
    mutable std::vector<Part> parts;
    mutable Bounds bounds;
};

/// A model as a field. Content writes its name.
struct ModelRef {
    const Model* model = nullptr;

    static ModelRef FromNode(const Node& node);
    explicit operator bool() const { return model != nullptr; }
    const Model* operator->() const { return model; }
};

} // namespace engine
