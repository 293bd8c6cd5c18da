/*
 * Turns the finger's place across the track into a value from 0 to 1, then redraws and tells the
 * listeners if it changed.
 */
#include "engine/ui/Slider.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float newValue)
{
    newValue = Clamp01(newValue);
    // NaN is tested first, so it is never stored.
    if (std::isnan(newValue) || std::exchange(value, newValue) == newValue)
        return;
    Show();
    onChange.Raise(*this, value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!IsUsable())
        return;
    // The handle's parent may be another object than the slider, so the finger's position goes
    // through world space into the track's own.
    const Object& track = handle ? *handle->Owner().Parent() : Owner();
    const Box bounds = Rect::BoundsOf(track);
    SetValue(InverseLerp(bounds.min.x, bounds.max.x, track.ToLocal(Owner().ToWorld({event.localPosition, 0})).x));
}

void Slider::Show()
{
    if (fill)
        fill->SetFill(value);
    if (handle)
        handle->SetAnchors({{value, 0.5f}, {value, 0.5f}});
}

} // namespace engine
