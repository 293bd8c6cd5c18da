/*
 * Animates interface components by handing `Property` a target, a getter, a setter, a goal and a
 * duration, and types text through a callback.
 */
#include "engine/ui/InterfaceTweens.h"

namespace engine::Tweens {

Tween MoveAnchored(Ref<Rect> rect, Vec2 to, float seconds)
{
    return Property(rect.Get(), &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredX(Ref<Rect> rect, float to, float seconds)
{
    // Reads x alone, while `SetAnchoredX` takes y afresh at each step, so something else may move
    // the rectangle along y meanwhile.
    const auto get = [](const Rect& target) { return target.AnchoredPosition().x; };
    return Property(rect.Get(), get, &Rect::SetAnchoredX, to, seconds);
}

Tween Resize(Ref<Rect> rect, Vec2 to, float seconds)
{
    return Property(rect.Get(), &Rect::Size, &Rect::SetSize, to, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds)
{
    return Property(graphic.Get(), &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float to, float seconds)
{
    return Property(graphic.Get(), &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float to, float seconds)
{
    return Property(group.Get(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Fill(Ref<Image> image, float to, float seconds)
{
    return Property(image.Get(), &Image::Fill, &Image::SetFill, to, seconds);
}

Tween Type(Ref<Label> label, std::string richText, float seconds)
{
    // The callback picks the other overload, so this does not call itself. It keeps its own copy
    // of the reference, as it outlives this call's parameter.
    return Type(label, std::move(richText), seconds, [label](const std::string& shown) { label->SetText(shown); });
}

} // namespace engine::Tweens
