#pragma once

#include "core/PoolTags.h"

namespace outgrow {

class Anim2D;

/// The panel that the cut-scenes show over the battle: an effect, and the princess's picture in a frame unless the
/// player has switched pictures off. `isGoal` chooses the rescue's form over the kidnap's.
class GoalPics : public Behaviour {
    COMPONENT(GoalPics, Behaviour, frameImage, mainGrp, captureEffect, liberationEffect, endPrincessAnchor)

    static inline Ref<GoalPics> Instance;

    static bool IsUsingPicSet();
    static void ToggleMoeType();
    /// Where the rescued princess vanishes and the memento appears.
    static Vec3 EndPrincessPosition() { return Instance->endPrincessAnchor->Position(); }

    void SetEffectFirst(bool isGoal);
    /// Fades and zooms in.
    void PRNG_SetPicSq(bool isGoal, float wait, float fade);
    void PlayAttack() const;
    void EndPicSq(float fade);
    /// Lets the effects run out.
    void Fade() { SetEffectsLooping(false); }
    /// Hides all of it at once.
    void End();

    /// Readies the pictures of the current universe's princess as soon as she is known, behind whatever covers her
    /// universe's arrival, so that no cut-scene waits for them; lets go of the previous princess's. None while the
    /// player has pictures off. For every frame.
    void KeepPictureReady();

    void Awake() override;
    void Update() override;

private:
    void SetEffectsLooping(bool loops) const;
    void FadePicture(bool isFadingIn, float seconds) const;

    Ref<Image> frameImage;
    Ref<CanvasGroup> mainGrp;
    Ref<Object> captureEffect;
    Ref<Object> liberationEffect;
    Ref<Object> endPrincessAnchor;

    Ref<Anim2D> chrAnim2d;
    Chr2DsTag readyPicture = Chr2DsTag::None;
};

} // namespace outgrow
