/*
 * Walks the objects of a canvas, parents before children, and works out where each lies on the
 * screen, its tint and its clip. `Enter` adjusts the placement on the way down or drops the whole
 * subtree; as `WalkTree` takes placements by value, siblings do not affect one another. `Paint`
 * hands the results to the graphics, and a walk for taps goes by the same placements.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Device.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float pressedScale = 0.96f;

// Reads from right to left: centre to the origin, scale, and back. A point 100 pixels from the
// centre ends up 96 from it. Descendants inherit the matrix and shrink along.
void ShrinkAboutCenter(Object& object, Placement& placement)
{
    const Vec3 center(placement.worldToPixels * Vec4(object.ToWorld({Rect::BoundsOf(object).Center(), 0}), 1));
    const Mat4 shrink = glm::scale(glm::translate(Mat4(1), center), Vec3(pressedScale));
    placement.worldToPixels = glm::translate(shrink, -center) * placement.worldToPixels;
}

// The groups' alpha is also kept apart from the tint, because a control sets the tint anew and
// must still fade with its groups.
void Fade(Placement& placement, float alpha)
{
    placement.groupAlpha *= alpha;
    placement.tint.a *= alpha;
}

/// Returns false when the walk is to pass over the object and its descendants. `childFade` is what a solid group
/// leaves to fade its descendants with.
bool Enter(Object& object, Canvas::Skip skip, Placement& placement, float& childFade)
{
    if (const Canvas* canvas = object.Get<Canvas>(); !object.IsActive() || (canvas && !canvas->IsLive()))
        return false;
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsLive()) {
        if (group->IsSolid())
            childFade = group->Alpha();
        else
            Fade(placement, group->Alpha());
        placement.takesTaps &= group->BlocksTaps();
    }
    // A walk for taps still enters what is fully transparent, and a walk for painting what takes
    // no taps.
    if (skip == Canvas::Skip::Invisible ? placement.tint.a <= 0 : !placement.takesTaps)
        return false;

    // Comes before the bounds and the world matrix are read below, so that they are those of the
    // settled layout.
    Layout::Settle(object);
    // Only when painting, so the area that takes taps does not shrink under the finger.
    if (const Control* control = object.Get<Control>(); control && skip == Canvas::Skip::Invisible) {
        // A control within a locked one works all the same, and so is not dimmed with it.
        placement.tint = control->Tint() * Color::white.WithAlpha(placement.groupAlpha);
        if (control->IsPressed() && object.Get<Button>())
            ShrinkAboutCenter(object, placement);
    }
    placement.toPixels = placement.worldToPixels * object.WorldMatrix();
    if (const Mask* mask = object.Get<Mask>(); mask && mask->IsLive())
        placement.clip = placement.clip.Intersection(placement.ToPixels(Rect::BoundsOf(object)));
    return true;
}

void WalkTree(Object& object, Canvas::Skip skip, Placement placement, const Canvas::Visitor& visit)
{
    float childFade = 1;
    if (!Enter(object, skip, placement, childFade))
        return;
    visit(object, placement);
    // Comes after the visit, so a solid group with alpha 0.5 is itself drawn in full and its
    // descendants at half.
    Fade(placement, childFade);
    for (Object* child : object.Children())
        WalkTree(*child, skip, placement, visit);
}

} // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

Box Placement::ToPixels(const Box& local) const
{
    // Begins at a real corner, since a default box would draw in the point (0, 0). The result is
    // upright, so a turned box grows: a square of side 2 turned by 45 degrees measures about 2.83.
    Box pixels{ToPixels(local.min), ToPixels(local.min)};
    for (const Vec2& corner : local.Corners())
        pixels = {glm::min(pixels.min, ToPixels(corner)), glm::max(pixels.max, ToPixels(corner))};
    return pixels;
}

Vec2 Placement::ToLocal(Vec2 pixel) const
{
    return glm::inverse(glm::mat2(toPixels)) * (pixel - Vec2(toPixels[3]));
}

bool Canvas::IsOutermost() const
{
    return !Owner().Parent() || !Owner().Parent()->GetInParents<Canvas>();
}

Vec2 Canvas::Size() const
{
    // The height is fixed and the width follows the screen: 10 high at 1920 by 1080 is about 17.8
    // wide.
    const Vec2 screen = Device::Current().ScreenSize();
    return {height * screen.x / screen.y, height};
}

void Canvas::Walk(Skip skip, const Visitor& visit)
{
    Walk(Device::Current().ScreenSize(), skip, visit);
}

void Canvas::Walk(Vec2 screenSize, Skip skip, const Visitor& visit)
{
    // At height 10 on a screen 1080 pixels tall, a unit is 108 pixels and (0, 5) lands on the
    // upper edge. The inverse matrix below takes out the canvas's own place in the world.
    const Mat4 toScreen = glm::scale(glm::translate(Mat4(1), Vec3(screenSize / 2.0f, 0)), Vec3(screenSize.y / height));
    const Placement root{.worldToPixels = toScreen * glm::inverse(Owner().WorldMatrix()), .clip{Vec2(0), screenSize}};
    WalkTree(Owner(), skip, root, visit);
}

std::vector<Canvas*> Canvas::Showing()
{
    std::vector<Canvas*> canvases;
    for (Overlay* overlay : Overlay::All()) {
        // The upper bound puts a canvas behind those of equal order, so they stay as
        // `Overlay::All` lists them.
        if (auto* canvas = dynamic_cast<Canvas*>(overlay); canvas && canvas->IsLive() && canvas->IsOutermost())
            canvases.insert(std::ranges::upper_bound(canvases, canvas->order, {}, &Canvas::order), canvas);
    }
    return canvases;
}

void Canvas::Paint(Painter& painter)
{
    // A nested canvas is painted by the walk of the outermost one, and would otherwise be painted
    // twice.
    if (!IsLive() || !IsOutermost())
        return;
    Image::LetGoOfSpareRasters();
    Walk(painter.ScreenSize(), Skip::Invisible, [&](Object& object, const Placement& placement) {
        for (const auto& component : object.Components()) {
            // The type test is what allows the static cast below.
            if (!component->IsLive() || !component->Type().IsA(Graphic::componentType) || placement.clip.IsEmpty())
                continue;
            painter.SetClip(PixelRect{placement.clip.min, placement.clip.max});
            static_cast<Graphic&>(*component).Paint(painter, placement);
        }
    });
    painter.SetClip(std::nullopt);
}

} // namespace engine
