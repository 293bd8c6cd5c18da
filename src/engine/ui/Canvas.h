#pragma once

#include "engine/render/Overlay.h"
#include "engine/scene/Object.h"
#include "engine/ui/Box.h"

#include <functional>

namespace engine {

/// How one object of a canvas appears on the screen, given everything above it.
struct Placement {
    /// From the world to (pixels across, pixels up, pixels away from the viewer).
    Mat4 worldToPixels{1};
    /// The same, from the object's own space.
    Mat4 toPixels{1};
    /// In pixels: what the screen and the masks leave visible.
    Box clip;
    /// That of the nearest control, faded by the groups.
    Color tint = Color::white;
    float groupAlpha = 1;
    bool takesTaps = true;

    Vec2 ToPixels(Vec2 local) const { return Vec2(toPixels * Vec4(local, 0, 1)); }
    /// The upright box of pixels round a box of the object's own space.
    Box ToPixels(const Box& local) const;
    /// Not a number when the object is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const;
    Vec2 PixelsPerUnit() const { return {glm::length(toPixels[0]), glm::length(toPixels[1])}; }
};

/// The root of a tree of rectangles, which covers the screen and is painted parents first, children in order. Its
/// pose has no bearing on the picture: it only says where in the world the interface is taken to be. Disabled, it
/// neither shows nor takes taps, though its objects go on updating. A canvas within another is only such a switch.
class Canvas : public Component, public Overlay {
    COMPONENT(Canvas, Component, order, height)

    using Visitor = std::function<void(Object&, const Placement&)>;
    /// What a walk passes over, besides inactive objects and disabled canvases.
    enum class Skip { Invisible, Untouchable };

    bool IsOutermost() const;
    /// As high as `height`, and as wide as the screen's shape makes it.
    Vec2 Size() const;

    /// Lays the tree out and visits it in painting order.
    void Walk(Skip skip, const Visitor& visit);
    /// The live outermost canvases, in painting order.
    static std::vector<Canvas*> Showing();

    int DrawOrder() const override { return order; }
    void Paint(Painter& painter) override;

private:
    void Walk(Vec2 screenSize, Skip skip, const Visitor& visit);

    int order = 100;
    float height = 800;
};

} // namespace engine
