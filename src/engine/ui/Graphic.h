#pragma once

#include "engine/ui/Rect.h"

namespace engine {

class Painter;
struct PaintVertex;
struct Placement;

/// Something that a canvas paints in its object's rectangle. Disabled, it neither shows nor takes taps.
class Graphic : public Component {
    COMPONENT(Graphic, Component, color, takesTaps)

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Unless it is set, only a graphic on an object that handles pointers does. The tap goes to the nearest handler
    /// on or above the object, and is swallowed if there is none.
    bool TakesTaps() const;
    void SetTakesTaps(bool value) { takesTaps = value; }

    Rect& GetRect() const { return Owner().Require<Rect>(); }

    virtual void Paint(Painter& painter, const Placement& placement) = 0;

protected:
    static PaintVertex Vertex(Vec2 pixel, Vec2 uv, Color color);

private:
    Color color = Color::white;
    std::optional<bool> takesTaps;
};

/// Chooses the resolution to rasterise at: the exact one at rest, and the last one for as long as it will do while
/// the size keeps changing.
class Resolution {
public:
    /// True when the resolution has changed.
    bool Follow(Vec2 wanted);
    Vec2 Value() const { return value; }

private:
    Vec2 value{0};
    Vec2 lastWanted{0};
};

} // namespace engine
