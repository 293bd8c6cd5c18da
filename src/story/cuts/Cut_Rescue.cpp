/*
 * Plays the rescue: the cage is opened, the princess steps out and gives thanks, and her figure
 * shrinks away while the picture closes. Ienum_VfxOpenCage goes through the stages in turn, but
 * the figure's exit runs as a sequence of its own beside the picture, and act tells the routine
 * when that is over. RecieveCage has to come before the routine, which otherwise finds no cage and
 * goes straight to End. The helpers measure time in beat, which is set once the princess is found.
 */
#include "story/cuts/Cut_Rescue.h"

#include "audio/AudioManager.h"
#include "enemies/BattleEffects.h"
#include "enemies/bosses/BossContainer.h"
#include "game/GameController.h"
#include "story/cuts/CutUtility.h"
#include "story/cuts/GoalPics.h"
#include "universe/CharacterAnimator.h"

namespace outgrow {

REGISTER_COMPONENT(Cut_Rescue);

namespace {

constexpr float beatUFT = 2;
constexpr float widestTilt = 15;
/// What is left of the cage's tumble after each frame.
constexpr float tumbleDamping = 0.98f;
/// How far she steps towards the camera, and the cage falls away.
constexpr float stepOut = 2;
constexpr float cageDropBeats = 3;
constexpr float cageEndScale = 0.01f;

constexpr float voicePitch = 0.9f;
/// Her souls start this far to either side of her, and this far above her feet.
constexpr float soulsBeside = 2, soulsAbove = 6;
constexpr float exitGlowPower = 1.4f;
const Vec3 exitEulerAngle{-45, 0, 0};
constexpr float exitScale = 0.05f;

} // namespace

void Cut_Rescue::Awake()
{
    Instance = this;
    utility = Owner().Require<CutUtility>();
}

void Cut_Rescue::RecieveCage(BossContainer& bossCage)
{
    cage = bossCage;
}

// Leaving the battle ends the scene at any stage. Until then, once an act has begun, the cage's
// spin loses 2% a frame, which leaves about 30% after 60 frames.
void Cut_Rescue::Update()
{
    if (GameController::gameState != GAME_STATE::Battle)
        End();
    else if (cage && act != ACT::None)
        cage->rg->angularVelocity *= tumbleDamping;
}

Routine Cut_Rescue::Ienum_VfxOpenCage()
{
    const Vec3 speechPos = princessPos + Axis::forward * (GoalPics::IsUsingPicSet() ? withPicturePosZ_Diff : 0);
    const Vec3 tilt{0, 0, Random::Float(-widestTilt, widestTilt)};
    // Waits until the cage is in the ControlledBy state, and goes on at once if there is no cage
    // or it has gone. That is why the cage is tested again below.
    co_await While([this] { return cage && cage->state != BossContainer::STATE::ControlledBy; });
    if (cage && cage->princess) {
        princess = cage->princess;
        beat = beatUFT * GameController::UnscaledFadeTime();
        co_await OpenCage();
        co_await StepOut(speechPos, tilt);

        act = ACT::SayThanks;
        // Thanks only starts the caption, voice and picture; the wait after it gives them their
        // two beats before she leaves.
        Thanks(2 * beat, 2 * beat);
        co_await Seconds(2 * beat);

        act = ACT::VoxelPrincessExit;
        StartExit();
        co_await Seconds(beat);

        act = ACT::PicPrincessExit;
        co_await PlayPicture();
        // Without a picture, PlayPicture is over almost at once and the figure is still on its
        // way, so this wait keeps End from cutting the exit short.
        co_await Until([this] { return act == ACT::VoxelPrincessExited; });
    }
    End();
}

Routine Cut_Rescue::OpenCage()
{
    act = ACT::OpenCage;
    // Clears the cage's drift, so that its own motion does not work against the move that follows.
    cage->rg->velocity = {};
    Tweens::Move(cage->Owner(), cagePos, beat);
    Tweens::Rotate(cage->Owner(), cageEulerAngle, beat);
    // The move, the turn and the scaling all take one beat, so waiting for the last covers all
    // three.
    co_await Tweens::Scale(cage->Owner(), cageScale, beat);

    AudioManager::PlaySE("se_breakout_1");
    co_await Tweens::RotateLocal(cage->cageDoorT, cage->doorOpenEulerAngle, 2 * beat);
}

Routine Cut_Rescue::StepOut(Vec3 speechPos, Vec3 tilt)
{
    princess->CopyMotionFrom(ChrAnimsTag::chrAnim_CheeringFlag);
    Tweens::MoveLocal(princess->Owner(), Along::Y, stepOut, beat / 2).SetEase(Ease::InElastic);
    co_await Tweens::MoveLocal(cage->Owner(), Along::Z, -stepOut, beat / 2).SetEase(Ease::InElastic);

    // She must be free before DropCage, which moves and shrinks the cage with whatever is still
    // attached to it.
    cage->SetPrincessFree();
    DropCage();
    Tweens::Move(princess->Owner(), speechPos, beat);
    co_await Tweens::Rotate(princess->Owner(), tilt, beat);
}

void Cut_Rescue::DropCage() const
{
    // The reference is copied into the closing call, because the drop goes on for three beats
    // while the scene continues.
    const Ref<Object> empty = cage->Owner();
    Tweens::NewSequence(empty)
        .Then(Tweens::Move(empty, cageEndPos, cageDropBeats * beat).SetEase(Ease::InQuad))
        .With(Tweens::Scale(empty, cageEndScale, cageDropBeats * beat))
        // The battle's deaths share this burst, and leave their crowd's dimming and their size on the pool's spares.
        .Call([empty] { BattleEffects::Spawn(VfxTag::vfxExplosionYellowSquare, empty->Position()); });
}

void Cut_Rescue::Thanks(float pictureWait, float pictureFade) const
{
    utility->ShowCaption("THANK YOU♥");
    AudioManager::PlaySE_Pitch("voice_thankYou", 0, voicePitch);
    GoalPics::Instance->SetEffectFirst(true);
    GoalPics::Instance->PRNG_SetPicSq(true, pictureWait, pictureFade);
}

void Cut_Rescue::StartExit()
{
    Object& figure = princess->Owner();
    const Vec3 feet = figure.Position();
    utility->ScatterSouls(EchoingSoul::CUT::Liberation,
                          {feet.x - soulsBeside, feet.x + soulsBeside, feet.z, feet.z + soulsAbove});
    princess->Shine(exitGlowPower, beat / 2);
    // This is started and not awaited. It leaves the souls 3 fade times, or 1.5 beats, then moves
    // and shrinks her for one beat, so act becomes GenerateMemento 2.5 beats in. With a picture,
    // PlayPicture is then still running, as it starts one beat in and takes five.
    Tweens::NewSequence(this)
        .Wait(CutUtility::soulSpiralDurationUFT * GameController::UnscaledFadeTime())
        .Then(Tweens::Move(figure, GoalPics::EndPrincessPosition(), beat))
        .With(Tweens::RotateLocal(figure, exitEulerAngle, beat / 4))
        .With(Tweens::Scale(figure, exitScale, beat))
        .Call([this] {
            act = ACT::GenerateMemento;
            utility->RemoveCaption();
        });
}

Routine Cut_Rescue::PlayPicture()
{
    const bool hasPicture = GoalPics::IsUsingPicSet();
    if (hasPicture) {
        co_await Seconds(2 * beat);
        GoalPics::Instance->PlayAttack();
        co_await Seconds(2 * beat);
    }
    // With no picture there is nothing to fade, so the closing takes no time.
    const float fade = hasPicture ? beat : 0;
    GoalPics::Instance->EndPicSq(fade);
    co_await Seconds(fade);
}

void Cut_Rescue::End()
{
    act = ACT::End;
    GoalPics::Instance->End();
    // Update can call this at any stage, and the routine also when it found no princess, so either
    // reference may be empty. The princess is destroyed directly only when there is no cage left
    // to dispose of.
    if (cage)
        cage->Dispose();
    else if (princess)
        Destroy(princess->Owner());
    Destroy(Owner());
    Owner().SetActive(false);
}

} // namespace outgrow
