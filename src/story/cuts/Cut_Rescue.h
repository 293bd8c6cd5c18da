#pragma once

#include "core/Engine.h"

namespace outgrow {

class BossContainer;
class CharacterAnimator;
class CutUtility;

/// The rescue: the goal boss's cage opens, and the princess thanks the player and leaves in a whirl of souls.
class Cut_Rescue : public Behaviour {
    COMPONENT(Cut_Rescue, Behaviour, act, cagePos, cageEndPos, cageEulerAngle, cageScale, princessPos,
              withPicturePosZ_Diff)

    /// The goal reward waits for `GenerateMemento`, and answers with `VoxelPrincessExited`.
    NAMED_MEMBER_ENUM(ACT, None, OpenCage, SayThanks, VoxelPrincessExit, PicPrincessExit, GenerateMemento,
                      VoxelPrincessExited, End);

    /// There is one only while a rescue plays: it goes with the rescue's object.
    static inline Ref<Cut_Rescue> Instance;
    ACT act = ACT::None;

    void RecieveCage(BossContainer& bossCage);
    /// The whole scene. It ends at once if there is no cage with a princess in it.
    Routine Ienum_VfxOpenCage();

    void Awake() override;
    void Update() override;

private:
    Routine OpenCage();
    Routine StepOut(Vec3 speechPos, Vec3 tilt);
    void DropCage() const;
    void Thanks(float pictureWait, float pictureFade) const;
    void StartExit();
    Routine PlayPicture();
    void End();

    Vec3 cagePos{0, -10, 8};
    Vec3 cageEndPos{0, -20, -2};
    Vec3 cageEulerAngle{0, 0, -7};
    float cageScale = 5;
    Vec3 princessPos{0, -7, 3};
    /// She stands this much further up the screen when her picture shows too.
    float withPicturePosZ_Diff = 0;

    Ref<CutUtility> utility;
    Ref<BossContainer> cage;
    Ref<CharacterAnimator> princess;
    /// The scene's unit of time, in game seconds.
    float beat = 0;
};

} // namespace outgrow
