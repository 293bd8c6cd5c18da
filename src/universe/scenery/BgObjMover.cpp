/*
 * Scatters a backdrop piece along x, then moves it at a steady local velocity and sends it back
 * once it has left the margin.
 */
#include "universe/scenery/BgObjMover.h"

#include "core/UtilityTool.h"

namespace outgrow {
namespace {

constexpr float startSpread = 10;
constexpr float smallest = 0.75f;
constexpr float largest = 1.5f;
constexpr float speedSpread = 0.1f;

void SetWorldX(Object& object, float x)
{
    const Vec3 position = object.Position();
    object.SetPosition({x, position.y, position.z});
}

} // namespace

REGISTER_COMPONENT(BgObjMover);

void BgObjMover::Start()
{
    // A stream of its own, seeded by the object's id, leaves the shared generator alone. Place,
    // size and speed are drawn in that order.
    RandomStream random(Wrap(Id()));
    initLocalPos = Owner().LocalPosition();
    initWorldX = Owner().Position().x;
    SetWorldX(Owner(), random.Float(-startSpread, startSpread));
    if (!isRandomSizeAndSpeed)
        return;
    Owner().SetLocalScale(Owner().LocalScale() * random.Float(smallest, largest));
    localVelocity = initLocalVelocity * random.Float(1 - speedSpread, 1 + speedSpread);
}

void BgObjMover::Update()
{
    Owner().SetLocalPosition(Owner().LocalPosition() + localVelocity * Time::Delta());
    if (!isWrap || UtilityTool::IsInBoundary(Owner().Position(), wrapMargin))
        return;
    SetWorldX(Owner(), initWorldX);
    // Only x was set in world space, so the local y and z are put back afterwards.
    Owner().SetLocalPosition({Owner().LocalPosition().x, initLocalPos.y, initLocalPos.z});
}

} // namespace outgrow
