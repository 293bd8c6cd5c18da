/*
 * Converts points between the world's x-z plane, the viewport and screen pixels. The screen
 * conversions go through the viewport ones, and those share `Centre` and `ViewSize`, so the two
 * directions must change together to stay inverse.
 */
#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "engine/render/Glow.h"

namespace engine {

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(Glow);

Ref<Camera> Camera::Main()
{
    const auto found = std::ranges::find_if(live, &Camera::isMain);
    return found == live.end() ? nullptr : *found;
}

Vec2 Camera::WorldToViewport(Vec3 point) const
{
    // With a view 20 high centred on z 5, a point at z 10 lands at 5 / 20 + 0.5 = 0.75.
    return (Vec2(point.x, point.z) - Centre()) / ViewSize() + 0.5f;
}

Vec3 Camera::ViewportToWorld(Vec2 point) const
{
    const Vec2 onStage = Centre() + (point - 0.5f) * ViewSize();
    return {onStage.x, 0, onStage.y};
}

Vec2 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec2(Device::Current().ScreenSize());
}

Vec3 Camera::ScreenToWorld(Vec2 point) const
{
    return ViewportToWorld(point / Vec2(Device::Current().ScreenSize()));
}

Vec2 Camera::ViewSize() const
{
    return ViewSize(Device::Current().ScreenSize());
}

View Camera::ViewFor(glm::ivec2 screenSize) const
{
    const Vec2 half = ViewSize(screenSize) * 0.5f;
    return {Mat4(1), Centre() - half, Centre() + half};
}

Vec2 Camera::Centre() const
{
    const Vec3 position = Owner().Position();
    return {position.x, position.z};
}

} // namespace engine
