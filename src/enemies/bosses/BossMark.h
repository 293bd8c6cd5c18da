#pragma once

#include "core/Engine.h"

namespace outgrow {

class Enemy;

/// Frames a boss that the ship has outgrown so far that it would be a speck among the shots: four corners round it,
/// never smaller than their sprite's least size, which fade in as the boss is drawn below a readable width and are
/// gone while it is no boss or once it dies. A boss drawn large enough shows no frame.
class BossMark : public Behaviour {
    COMPONENT(BossMark, Behaviour, readableWidth, margin, shownAlpha)

    /// In world units. A boss drawn this wide or wider needs no frame; at half this width the frame is fully shown.
    float readableWidth = 3;
    /// The frame's side over the boss's width.
    float margin = 1.3f;
    /// The frame's alpha when it is fully shown; its template keeps it clear.
    float shownAlpha = 1;

    void Awake() override;
    void Update() override;

private:
    Ref<Enemy> enemy;
    Ref<SpriteRenderer> frame;
    /// The boss's width at scale 1, from its model.
    float modelWidth = 0;
};

} // namespace outgrow
