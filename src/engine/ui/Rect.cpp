/*
 * Works out a rectangle's box from its parent's bounds, its anchors, size and margins, or from a
 * slot set by a layout, and moves the object to match. Sizes are computed on demand up through the
 * parents, while `Place` writes the position. `pos` and `placedAt` together tell a position set
 * here from one that the game gave the object, so setters bring them up to date before they change
 * what the position is measured from.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

const Anchor fill{{0, 0}, {1, 1}};

const std::pair<std::string_view, Anchor> presets[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"Across", {{0, 0.5f}, {1, 0.5f}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"Upright", {{0.5f, 0}, {0.5f, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"Fill", fill},
};

void ArrangeFromTop(Object& object)
{
    // Parents go first, because a child's box depends on their size and on the slots that their
    // layouts hand out.
    if (object.Parent())
        ArrangeFromTop(*object.Parent());
    Layout::Settle(object);
}

} // namespace

REGISTER_COMPONENT(Rect);

Anchor Anchor::FromNode(const Node& node)
{
    if (node.IsList()) {
        const Vec4 shares = ReadAs<Vec4>(node);
        return {{shares.x, shares.y}, {shares.z, shares.w}};
    }
    std::string known;
    for (const auto& [name, preset] : presets) {
        if (name == node.Scalar())
            return preset;
        known += fmt::format(" {}", name);
    }
    node.Fail(fmt::format("'{}' is not one of:{}", node.text, known));
}

Anchor Rect::Anchors() const
{
    // Only a size of 0 on both axes fills the parent; (100, 0) is centred.
    return anchor.value_or(size == Vec2(0) ? fill : Anchor{});
}

Vec2 Rect::Pivot() const
{
    const Anchor anchors = Anchors();
    // Along a stretched axis the pivot is the middle, otherwise the anchor itself: "TopEdge" gives
    // (0.5, 1).
    return pivot.value_or(glm::mix(anchors.min, Vec2(0.5f), glm::notEqual(anchors.min, anchors.max)));
}

/// The rectangle in its parent's space, before it is moved by `pos`.
Box Rect::AnchoredBox() const
{
    if (HasSlot())
        return *slot;
    const Box parent = Owner().Parent() ? BoundsOf(*Owner().Parent()) : Box{};
    const Anchor anchors = Anchors();
    const Box stretched = Box{parent.At(anchors.min), parent.At(anchors.max)}.Inset(margin);
    const Vec2 corner = parent.At(anchors.min) - size * Pivot();
    const auto stretches = glm::notEqual(anchors.min, anchors.max);
    // Each axis chooses for itself. "TopEdge" with a height of 40 spans the parent's width less
    // its side margins and hangs 40 down from the top, where the margins have no effect.
    return {glm::mix(corner, stretched.min, stretches), glm::mix(corner + size, stretched.max, stretches)};
}

Vec2 Rect::Size() const
{
    const Canvas* canvas = Owner().Get<Canvas>();
    if (canvas && canvas->IsOutermost())
        return canvas->Size();
    const Anchor anchors = Anchors();
    if (HasSlot())
        return slot->Size();
    return glm::mix(size, AnchoredBox().Size(), glm::notEqual(anchors.min, anchors.max));
}

Box Rect::Bounds() const
{
    const Vec2 extent = Size();
    // The pivot is the origin: a size of (100, 40) with its pivot at (0, 1) spans (0, -40) to
    // (100, 0).
    return {-extent * Pivot(), extent * (1.0f - Pivot())};
}

Box Rect::BoundsOf(const Object& object)
{
    const Rect* rect = object.GetInParents<Rect>();
    return rect ? rect->Bounds() : Box{};
}

Vec2 Rect::AnchoredPosition() const
{
    const Vec2 local(Owner().LocalPosition());
    // An object found away from `placedAt` was moved by the game, so its offset is read back from
    // where it is now. In a slot such a move is ignored.
    return local == placedAt || HasSlot() ? pos : local - AnchoredBox().At(Pivot());
}

void Rect::Place()
{
    if (const Canvas* canvas = Owner().Get<Canvas>(); canvas && canvas->IsOutermost())
        return;
    // This has to come before `placedAt` changes, as the comparison with the old value is what
    // reveals a move.
    pos = AnchoredPosition();
    placedAt = AnchoredBox().At(Pivot()) + (HasSlot() ? Vec2(0) : pos);
    if (const Vec3 local = Owner().LocalPosition(); Vec2(local) != placedAt)
        Owner().SetLocalPosition({placedAt, local.z});
}

void Rect::PlaceTree()
{
    Owner().ForEachInChildren<Rect>([](Rect& rect) { rect.Place(); });
}

void Rect::SetAnchoredPosition(Vec2 position)
{
    pos = position;
    // Takes the current place as the last one put, or `Place` would see a move by the game and
    // overwrite the new `pos`.
    placedAt = Vec2(Owner().LocalPosition());
    Place();
}

void Rect::SetSize(Vec2 value)
{
    pos = AnchoredPosition();
    // Pins the implied centre anchor, since without it a size of 0 would switch the rectangle to
    // filling its parent.
    if (!anchor && size != Vec2(0))
        anchor = Anchor{};
    if (std::exchange(size, value) != value)
        PlaceTree();
}

void Rect::SetAnchors(Anchor value)
{
    // Takes in a move by the game while the old anchors still apply; the offset is then carried
    // over to the new ones.
    Place();
    anchor = value;
    PlaceTree();
}

void Rect::SetMargins(Vec4 value)
{
    Place();
    margin = value;
    const Anchor anchors = Anchors();
    // Along stretched axes the margins alone decide the place, so an old offset is cleared.
    pos = glm::mix(pos, Vec2(0), glm::notEqual(anchors.min, anchors.max));
    PlaceTree();
}

void Rect::SetSlot(const Box& box)
{
    slot = box;
    // Remembering the parent makes the slot lapse by itself when the object moves to another one.
    slotParent = Owner().Parent();
    Place();
}

Vec3 Rect::WorldCenter()
{
    ArrangeFromTop(Owner());
    return Owner().ToWorld({Bounds().Center(), 0});
}

} // namespace engine
