/*
 * Finds models by name and builds their parts when they are first needed. Find keeps each model in
 * a table and queues its build, while Parts and RestingBounds build at once if that has not
 * happened yet. These paths meet in Build, whose body runs once per model. ModelRef::FromNode
 * turns a name in content into a pointer from the same table.
 */
#include "engine/render/Model.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gl/State.h"

namespace engine {
namespace {

const std::map<std::string_view, Mesh (*)()> primitives = {
    {"Cube", Mesh::Cube},
    {"Quad", Mesh::Quad},
    {"Ring", Mesh::Ring},
    {"Sphere", Mesh::Sphere},
};

std::string FileOf(std::string_view name)
{
    return fmt::format("{}{}{}", Model::folder, name, VoxelModel::extension);
}

} // namespace

const Model* Model::Find(std::string_view name)
{
    static std::map<std::string, Model, std::less<>> known;
    if (name.starts_with(folder))
        name.remove_prefix(folder.size());
    // A name that has no model is not remembered, so asking for it again looks among the resources
    // again.
    if (const auto found = known.find(name); found != known.end())
        return &found->second;
    if (!primitives.contains(name) && !Resources::Exists(FileOf(name)))
        return nullptr;
    // Callers and the queued build both hold this address. It stays good as models are added,
    // since a std::map does not move its entries.
    const Model* model = &known.emplace(name, Model(name)).first->second;
    WarmUp::Queue([model] { model->Build(); });
    return model;
}

const std::vector<Model::Part>& Model::Parts() const
{
    Build();
    return parts;
}

Model::Bounds Model::RestingBounds() const
{
    Build();
    return bounds;
}

void Model::Build() const
{
    // Marked before the work, so a load that fails is not tried again.
    if (std::exchange(isBuilt, true))
        return;
    gl::StartQueuedDrawing();
    if (const auto primitive = primitives.find(name); primitive != primitives.end()) {
        parts.push_back({{}, primitive->second()});
        return;
    }
    try {
        VoxelModel voxels =
            VoxelModel::Load(name, [](const std::string& used) { return Resources::Read(FileOf(used)); });
        // The primitives return above and so keep the default bounds, half a unit either way.
        bounds = {voxels.min, voxels.max};
        for (VoxelPart& part : voxels.parts) {
            // The triangles must be taken out before the part itself is moved on the next line.
            Mesh mesh = Mesh::FromVoxels(std::exchange(part.mesh, {}));
            parts.push_back({std::move(part), std::move(mesh)});
        }
    } catch (const std::runtime_error& error) {
        Log::Fault(error.what());
    }
}

ModelRef ModelRef::FromNode(const Node& node)
{
    const Model* model = Model::Find(node.Scalar());
    // Not thrown: the rest of the template is still good without its looks.
    if (!model)
        Log::Fault("{}:{}: there is no model '{}'", node.file, node.line, node.text);
    return {model};
}

} // namespace engine
