/*
 * Plays the kidnap as one routine that brings the saucer in, fills its cage, shows the plea and
 * flies off. While act is not None, Update keeps the battle in its boss-destruction state with
 * pausing off, and ReleasePlayer undoes this and gives the weapons back. End comes from the
 * finished routine or from Update when the battle is left, so it releases the player only if that
 * has not been done.
 */
#include "story/cuts/Cut_Kidnap.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/bosses/BossContainer.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/PlayerController.h"
#include "story/cuts/CutUtility.h"
#include "story/cuts/GoalPics.h"

namespace outgrow {

REGISTER_COMPONENT(Cut_Kidnap);

namespace {

constexpr StageBoundary stage = GameController::stageBoundary;
// Both z bounds are the bottom edge, so the souls start on one line, reaching one unit past the
// stage on either side.
const Vec4 soulSpawnArea{stage.left - 1, stage.right + 1, stage.bottom, stage.bottom};

// The player is held for these four stages, 8 + 4 + 6 + 4 = 22 fade times.
constexpr float arrivalUFT = 8;
constexpr float emptyCageUFT = 4;
constexpr float pleaUFT = 6;
constexpr float escapeUFT = 4;

// Wait and fade together match pleaUFT, 4 + 2 = 6, so the picture is due in full as the saucer
// turns to leave.
constexpr float pictureWaitUFT = 4;
constexpr float pictureFadeUFT = 2;
constexpr float pictureLingerUFT = 2;
constexpr float effectsLingerUFT = 3;

} // namespace

void Cut_Kidnap::Awake()
{
    Instance = this;
    utility = Owner().Require<CutUtility>();
}

void Cut_Kidnap::Update()
{
    if (GameController::gameState != GAME_STATE::Battle) {
        End();
    } else if (act != ACT::None) {
        // Written on each frame of the scene, so a change made elsewhere does not last.
        GameController::isBossInDestruction = true;
        GameController::canPauseBattle = false;
    }
    // A loose cage tumbles, but this one hangs from the saucer.
    if (cage)
        cage->rg->Stop();
}

Routine Cut_Kidnap::Play()
{
    const float u = GameController::UnscaledFadeTime();
    const Vec3 offStage = PrepareBattle::playerExitBattle_TargetWorldPos;
    act = ACT::InPlay;
    PlayerController::Instance->SetFireArmsActive(false);
    utility->ScatterSouls(EchoingSoul::CUT::Kidnap, soulSpawnArea);
    Owner().SetPosition(offStage);

    co_await Tweens::Move(Owner(), targetPos, arrivalUFT * u).SetEase(Ease::OutBounce);
    SpawnCage();
    co_await Seconds(emptyCageUFT * u);
    SpawnPrincess();
    co_await Seconds(pleaUFT * u);
    co_await Tweens::Move(Owner(), offStage, escapeUFT * u).SetEase(Ease::InBounce);
    utility->RemoveCaption();
    // The fight resumes here while the picture is still closing. With act back at None, Update no
    // longer sets the flags.
    ReleasePlayer();
    co_await ClosePicture();
    End();
}

void Cut_Kidnap::SpawnCage()
{
    act = ACT::SpawnCage;
    cage = PrefabAtlas::SpawnWithParent<BossContainer>(cageAnchorT, CoinsTag::itemCageContainer);
    // The spawn can come back empty; the scene then plays on without a cage, and later uses test
    // for it.
    if (cage) {
        UtilityTool::ResetTransformLocal(cage->Owner());
        cage->state = BossContainer::STATE::ControlledBy;
        // The souls were scattered as the saucer set out, before there was a cage to send them to.
        utility->SetScatteringSoulsTarget(cage->Owner());
    }
    GoalPics::Instance->SetEffectFirst(false);
}

void Cut_Kidnap::SpawnPrincess()
{
    const float u = GameController::UnscaledFadeTime();
    act = ACT::SpawnPrincess;
    if (cage)
        cage->SpawnPrincessInCage(true);
    utility->ShowCaption("HELP ME!");
    GoalPics::Instance->PRNG_SetPicSq(false, pictureWaitUFT * u, pictureFadeUFT * u);
}

void Cut_Kidnap::ReleasePlayer()
{
    act = ACT::None;
    GameController::isBossInDestruction = false;
    GameController::canPauseBattle = true;
    PlayerController::Instance->SetFireArmsActive(true);
}

Routine Cut_Kidnap::ClosePicture()
{
    const float u = GameController::UnscaledFadeTime();
    co_await Seconds(pictureLingerUFT * u);
    GoalPics::Instance->EndPicSq(pictureFadeUFT * u);
    GoalPics::Instance->Fade();
    co_await Seconds(effectsLingerUFT * u);
}

void Cut_Kidnap::End()
{
    if (act != ACT::None)
        ReleasePlayer();
    GoalPics::Instance->End();
    if (cage)
        cage->Dispose();
    Instance = nullptr;
    Destroy(Owner());
    Owner().SetActive(false);
}

} // namespace outgrow
