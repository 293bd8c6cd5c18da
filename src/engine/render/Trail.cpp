/*
 * Each late update drops expired joints and records where the object is; drawing then spans
 * neighbouring joints with quads turned towards the view.
 */
#include "engine/render/Trail.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::OnDisable()
{
    // Joints kept past this would stretch a ribbon from the old place to the new one.
    Renderer::OnDisable();
    Clear();
}

void Trail::LateUpdate()
{
    const double now = Time::Now();
    std::erase_if(joints, [&](const Joint& joint) { return now - joint.birth >= time; });

    const size_t count = joints.size();
    // The last joint is replaced until it lies `spacing` from the one before. With 0.15, a joint
    // 0.1 away gives way to the new position, and one 0.2 away stays.
    if (count >= 2 && glm::distance(joints[count - 1].position, joints[count - 2].position) < spacing)
        joints.pop_back();
    joints.push_back({Owner().Position(), now});
}

void Trail::Draw(DrawList& list)
{
    if (joints.size() < 2 || time <= 0)
        return;
    const Material& look = CurrentMaterial();
    const Color flat = look.FlatColor();
    list.BeginQuads(look.texture.get(), look.blend, look.glow, order, Owner().Position());

    const auto edgesAt = [&](size_t index) -> std::array<DrawList::Corner, 2> {
        const Joint& joint = joints[index];
        const Vec3 heading =
            joints[std::min(index + 1, joints.size() - 1)].position - joints[index ? index - 1 : 0].position;
        // Counted by place in the list, not by seconds: of five joints the oldest gets 1, the
        // middle 0.5, the newest 0. Two joints at least keep the divisor above zero.
        const float age = 1 - static_cast<float>(index) / static_cast<float>(joints.size() - 1);
        const Vec3 side =
            Normalized(glm::cross(list.CurrentView().toward, heading)) * Lerp(startWidth, endWidth, age) * 0.5f;
        const Vec4 tint = ToVec4(flat * color.At(age));
        return {{{joint.position - side, {0, age}, tint}, {joint.position + side, {1, age}, tint}}};
    };
    auto older = edgesAt(0);
    for (size_t index = 1; index < joints.size(); ++index) {
        const auto newer = edgesAt(index);
        list.AddQuad({newer[0], newer[1], older[1], older[0]});
        // Neighbouring quads share an edge, so bends leave no gap.
        older = newer;
    }
}

} // namespace engine
