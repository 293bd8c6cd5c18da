#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Box.h"

namespace engine {

/// The part of its parent that a rectangle hangs from, in shares of the parent's size. Where `min` and `max` differ,
/// the rectangle stretches between them. Content writes a preset's name or [minX, minY, maxX, maxY].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor FromNode(const Node& node);
};

/// Gives an object its place and size on a canvas, in canvas units with y upwards. The object's position is the
/// rectangle's pivot, so moving the object moves the rectangle too; its scale and its rotation about z apply as usual.
class Rect : public Component {
    COMPONENT(Rect, Component, anchor, pos, size, margin, pivot, placedAt)

    static constexpr int executionOrder = -2000;

    void OnEnable() override { Place(); }

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const;
    /// Has no effect along an axis that stretches. Within a layout, it is the size to ask for.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    Vec2 RequestedSize() const { return size; }

    Anchor Anchors() const;
    void SetAnchors(Anchor value);
    /// Sets the rectangle that far inside its anchors along the axes that stretch: left, top, right and bottom.
    void SetMargins(Vec4 value);
    /// In shares of the size. Unless content gives one, it is the anchor's own place: a corner for a corner.
    Vec2 Pivot() const;

    /// In the object's own space.
    Box Bounds() const;
    /// Right even while hidden or inactive.
    Vec3 WorldCenter();

    /// The bounds of the object's rectangle. An object without one takes those of its parent.
    static Box BoundsOf(const Object& object);

    /// Brings the object's position in line with the rectangle. The canvas does so once a frame for what it shows.
    void Place();
    /// For layouts: overrides anchor, position and size with a box in the parent's space, while that parent lasts.
    void SetSlot(const Box& box);

private:
    bool HasSlot() const { return slot && slotParent.Get() == Owner().Parent(); }
    Box AnchoredBox() const;
    void PlaceTree();

    /// Left out, a rectangle with a size is centred and one without fills its parent.
    std::optional<Anchor> anchor;
    Vec2 pos{0};
    Vec2 size{0};
    Vec4 margin{0};
    std::optional<Vec2> pivot;
    /// Where the object was last put. If it is anywhere else, the game has moved it.
    Vec2 placedAt{0};

    std::optional<Box> slot;
    Ref<Object> slotParent;
};

} // namespace engine
