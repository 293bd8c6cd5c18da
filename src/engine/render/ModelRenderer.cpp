/*
 * Draws a model in one of three ways: an unlit quad as a sprite, a single named part, or all the
 * parts that are not omitted. Meshes go to the draw list with an anchor, which Anchor finds by
 * walking up the parents.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/MotionClock.h"

namespace engine {

REGISTER_COMPONENT(ModelRenderer);

void ModelRenderer::Draw(DrawList& list)
{
    if (!model)
        return;
    const Material& look = CurrentMaterial();
    // Tested before `part`, which therefore has no effect on an unlit quad.
    if (model->IsQuad() && !look.lit) {
        DrawAsSprite(list);
        return;
    }

    const Vec3 anchor = Anchor().Position();
    if (!part.empty()) {
        DrawPart(list, anchor);
        return;
    }

    const Mat4 pose = Owner().WorldMatrix();
    const float seconds = MotionClock(Id()) * animationSpeed;
    for (const auto& [rig, mesh] : model->Parts()) {
        if (std::ranges::find(omit, rig.name) != omit.end())
            continue;
        // At speed 0 the motion is left out altogether, not asked for its pose at second 0.
        const Mat4 partPose = animationSpeed == 0 ? glm::translate(Mat4(1), rig.pivot) : rig.PoseAt(seconds);
        list.AddMesh(mesh, look, pose * partPose, anchor, order);
    }
}

const Object& ModelRenderer::Anchor() const
{
    // The walk goes on past the first match, so the outermost wins: with a model on a hull, its
    // turret and the turret's barrel, the barrel gets the hull. With no model above, a named part
    // falls back on its parent.
    const Object* anchor = !part.empty() && Owner().Parent() ? Owner().Parent() : &Owner();
    for (const Object* above = Owner().Parent(); above; above = above->Parent()) {
        if (above->Get<ModelRenderer>())
            anchor = above;
    }
    return *anchor;
}

void ModelRenderer::DrawAsSprite(DrawList& list) const
{
    const Material& look = CurrentMaterial();
    const Mat4 pose = Owner().WorldMatrix();
    list.BeginQuads(look.texture.get(), look.blend, look.glow, order, pose[3]);
    // The quad lies in the x-z plane, hence columns 0 and 2. They are halved to reach from the
    // centre to an edge: a width of 4 gives 2 each way.
    list.AddQuad(pose[3], pose[0] * 0.5f, pose[2] * 0.5f, ToVec4(look.FlatColor()), look.UvPlacement());
}

void ModelRenderer::DrawPart(DrawList& list, const Vec3& anchor) const
{
    const auto& parts = model->Parts();
    const auto found = std::ranges::find_if(parts, [&](const Model::Part& other) { return other.rig.name == part; });
    if (found == parts.end())
        Log::Fault("{}: its model has no part '{}'", Owner().Path(), part);
    else
        list.AddMesh(found->mesh, CurrentMaterial(), Owner().WorldMatrix(), anchor, order);
}

} // namespace engine
