/*
 * Scrolls by moving the content's anchored y, which is itself the record of the offset. A drag
 * sets it from the finger and keeps a smoothed speed; with the grip gone, LateUpdate carries that
 * speed on, slows it and eases the content back from beyond its ends.
 */
#include "engine/ui/ScrollList.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

// Rates are per second.
constexpr float friction = 2.5f;
constexpr float springRate = 14;
constexpr float frictionPastEnd = 30;
constexpr float velocitySmoothing = 0.4f;
/// How much of the finger's movement the content follows beyond its ends.
constexpr float slack = 0.35f;
constexpr float restingSpeed = 2;

} // namespace

REGISTER_COMPONENT(ScrollList);

float ScrollList::WindowHeight() const
{
    return Rect::BoundsOf(*content->Owner().Parent()).Size().y;
}

float ScrollList::LargestOffset() const
{
    return std::max(0.0f, content->Size().y - WindowHeight());
}

void ScrollList::SetOffset(float offset)
{
    velocity = 0;
    content->SetAnchoredY(offset);
}

void ScrollList::OnDragBegin(const PointerEvent& event)
{
    grip = Offset() - event.localPosition.y;
}

void ScrollList::OnDrag(const PointerEvent& event)
{
    if (!grip)
        return;
    const float pulled = *grip + event.localPosition.y;
    // Within the ends both arguments are equal, so the content keeps to the finger. With a largest
    // offset of 100, a pull to 140 gives 100 + 0.35 * 40 = 114.
    const float offset = Lerp(Clamp(pulled, 0, LargestOffset()), pulled, slack);
    if (Time::RealDelta() > 0)
        velocity = Lerp(velocity, (offset - Offset()) / Time::RealDelta(), velocitySmoothing);
    content->SetAnchoredY(offset);
}

void ScrollList::LateUpdate()
{
    if (!grip) {
        const float seconds = Time::RealDelta();
        const float offset = Offset() + velocity * seconds;
        const float excess = offset - Clamp(offset, 0, LargestOffset());
        // Exponential decay makes the slowing depend on the time that has passed, not on the
        // number of frames.
        velocity *= std::exp(-(excess == 0 ? friction : frictionPastEnd) * seconds);
        if (std::abs(velocity) < restingSpeed)
            velocity = 0;
        content->SetAnchoredY(offset - excess * (1 - std::exp(-springRate * seconds)));
    }
    if (thumb)
        ShowThumb();
}

void ScrollList::ShowThumb()
{
    const bool scrolls = LargestOffset() > 0;
    thumb->Owner().SetActive(scrolls);
    if (!scrolls)
        return;
    const float height = content->Size().y;
    // Anchors count from the bottom. Content of 400 in a window of 100, scrolled by 100, puts the
    // thumb from 0.5 to 0.75.
    thumb->SetAnchors({{0, Clamp01(1 - (Offset() + WindowHeight()) / height)}, {1, Clamp01(1 - Offset() / height)}});
}

} // namespace engine
