#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::Tweens {

Tween MoveAnchored(Ref<Rect> rect, Vec2 to, float seconds);
Tween MoveAnchoredX(Ref<Rect> rect, float to, float seconds);
Tween Resize(Ref<Rect> rect, Vec2 to, float seconds);

Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
/// Leaves the rest of the colour free.
Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
Tween Fill(Ref<Image> image, float to, float seconds);

/// Types a rich text into a label, character by character.
Tween Type(Ref<Label> label, std::string richText, float seconds);

} // namespace engine::Tweens
