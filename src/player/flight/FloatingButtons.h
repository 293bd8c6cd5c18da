#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The panel of battle buttons. It rests in a bottom corner, and comes up beside a lifted finger while the game is
/// slow.
class FloatingButtons : public Behaviour {
    COMPONENT(FloatingButtons, Behaviour, handedPicture, uiYposDiff, animCanvasRect)

    void FloatBeside(Vec3 fingerInWorld);
    /// Goes to the corner on the side that the player has chosen.
    void Rest();
    void SetPaused(bool isPaused);

    void OnEnable() override { Rest(); }

private:
    void MoveTo(Vec2 position);

    /// Mirrored for a right hand.
    Ref<Object> handedPicture;
    /// How far above the finger it floats.
    float uiYposDiff = 0;
    /// Centred on the canvas that holds the panel, and 1.125 times as large, to measure the finger by.
    Ref<Rect> animCanvasRect;
};

} // namespace outgrow
