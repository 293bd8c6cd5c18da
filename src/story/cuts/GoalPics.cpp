/*
 * Runs the panel over the battle in steps: `SetEffectFirst` places it, picks the effect and
 * switches the object on, `PRNG_SetPicSq` brings in the frame and picture, and `EndPicSq` fades
 * them out. `End` stops everything at once and is also what start-up and any update outside the
 * battle use. Apart from that, `KeepPictureReady` swaps the readied pictures when the princess or
 * the player's choice changes.
 */
#include "story/cuts/GoalPics.h"

#include "core/PrefabAtlas.h"
#include "game/GameController.h"
#include "story/cuts/Anim2D.h"
#include "story/cuts/Princess.h"

namespace outgrow {

REGISTER_COMPONENT(GoalPics);

namespace {

constexpr float liberationY = 240, captureY = 64;
constexpr float capturePictureScale = 0.5f;
/// The capture form first shows this faintly.
constexpr float captureGlimpse = 0.1f;
constexpr float zoom = 2;

} // namespace

bool GoalPics::IsUsingPicSet()
{
    return GameController::gameProgress.moenizeIndex > 0;
}

void GoalPics::ToggleMoeType()
{
    GameController::gameProgress.moenizeIndex = IsUsingPicSet() ? 0 : 1;
    GameController::SaveGameProgress();
}

void GoalPics::KeepPictureReady()
{
    // This runs in every frame, so it asks `Of`, which leaves the shared generator alone;
    // `CurrentPrincess` may re-seed it.
    const Princess::NAME princess = Princess::Of(GameController::universeNumber_Univ, GameController::Rarity_Univ());
    const Chr2DsTag wanted = IsUsingPicSet() ? Princess::GetChara2DTag(princess) : Chr2DsTag::None;
    if (wanted == readyPicture)
        return;
    // The old pictures are let go before the new ones are readied. The tag is stored even if it
    // has no container, so the work is done once per change.
    if (PrefabContainer* previous = PrefabAtlas::Get(std::exchange(readyPicture, wanted)))
        previous->LetGoOfPictures();
    if (PrefabContainer* current = PrefabAtlas::Get(wanted))
        current->ReadyPictures();
}

void GoalPics::Awake()
{
    Instance = this;
    End();
}

void GoalPics::Update()
{
    if (GameController::gameState != GAME_STATE::Battle)
        End();
}

void GoalPics::SetEffectFirst(bool isGoal)
{
    Rect& panel = mainGrp->Owner().Require<Rect>();
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, isGoal ? liberationY : captureY});
    frameImage->SetEnabled(false);
    // An earlier `Fade` leaves looping off.
    SetEffectsLooping(true);
    captureEffect->SetActive(!isGoal);
    liberationEffect->SetActive(isGoal);
    Owner().SetActive(true);
}

void GoalPics::PRNG_SetPicSq(bool isGoal, float wait, float fade)
{
    // May re-seed the shared generator, through `CurrentPrincess`. With pictures off nothing is
    // spawned, but the panel still runs its tweens.
    if (IsUsingPicSet())
        chrAnim2d = PrefabAtlas::Spawn<Anim2D>(Princess::GetChara2DTag(Princess::CurrentPrincess()));
    if (chrAnim2d)
        chrAnim2d->Owner().SetLocalScale(isGoal ? 1 : capturePictureScale);
    frameImage->SetEnabled(IsUsingPicSet());
    Object& panel = mainGrp->Owner();
    mainGrp->SetAlpha(0);
    panel.SetLocalScale(1);

    const Sequence opening = Tweens::NewSequence(this).SetId(this);
    // With a wait of 1 and a fade of 2, the panel starts to show at 1 second, has its full size at
    // 2 and is opaque at 3.
    if (isGoal)
        opening.Wait(wait)
            .Then(Tweens::Fade(mainGrp, 1, fade))
            .With(Tweens::Scale(panel, zoom, fade / 2))
            .Call([this, fade] { FadePicture(true, fade); });
    else
        opening.Then(Tweens::Fade(mainGrp, captureGlimpse, wait))
            .Then(Tweens::Fade(mainGrp, 1, fade))
            .With(Tweens::Scale(panel, zoom, fade))
            .CallAt(wait, [this, wait] { FadePicture(true, wait); });
}

void GoalPics::PlayAttack() const
{
    if (chrAnim2d)
        chrAnim2d->PlayAttack();
}

void GoalPics::EndPicSq(float fade)
{
    // An opening that is still running would fight the fade over the same alpha.
    Tweens::Kill(this);
    mainGrp->SetAlpha(1);
    Tweens::Fade(mainGrp, 0, fade).SetId(this);
    FadePicture(false, fade);
}

void GoalPics::End()
{
    Tweens::Kill(this);
    // The reference is cleared too, or a later showing with pictures off would still find this
    // picture and fade it in.
    if (const Ref<Anim2D> picture = std::exchange(chrAnim2d, nullptr))
        picture->Owner().SetActive(false);
    mainGrp->SetAlpha(0);
    Owner().SetActive(false);
}

void GoalPics::SetEffectsLooping(bool loops) const
{
    Owner().ForEachInChildren<ParticleSystem>([=](ParticleSystem& effect) { effect.loop = loops; }, Search::All);
}

void GoalPics::FadePicture(bool isFadingIn, float seconds) const
{
    if (chrAnim2d)
        chrAnim2d->FadeMesh(isFadingIn, seconds);
}

} // namespace outgrow
