/*
 * Eases a pivot's scale to the size its sector should have as seen from the current one, and ends
 * the pivot's life. Awake reads its start values from the pivot, which must be placed and scaled
 * by then. Update rescales on a sector change and multiplies the eased magnitude by the ship's
 * share. Removal has two paths: a wait after the zone is left, or a scroll out while a boss dies.
 */
#include "universe/SectorScaler.h"

#include "game/GameController.h"

namespace outgrow {
namespace {

const Vec3 scrollGoalPos{0, 0, -30};
const Vec3 homeZoneScrollGoalPos{0, 0, -15};

} // namespace

REGISTER_COMPONENT(SectorScaler);

void SectorScaler::Awake()
{
    birthSectorNumber = GameController::sectorIndex;
    initPos = Owner().Position();
    currentMagnitude = Owner().LocalScale().x;
    bossDeathWait = GameController::bossDeathWaitFT * GameController::FadeTime();
}

void SectorScaler::Reset()
{
    isScrolled = false;
    // Any other sector than the current one makes the next update rescale.
    oldSectorIndex = GameController::sectorIndex - 1;
    Tweens::Kill(this);
    Tweens::Move(Owner(), initPos, GameController::FadeTime()).SetId(this);
}

void SectorScaler::Update()
{
    if (IsSectorChanged())
        Rescale();
    const bool isCurrent = GameController::sectorIndex == birthSectorNumber;
    if (isCurrent && coChScMg.IsRunning())
        GameController::isAnySectorChangingScale = true;

    // The main menu re-arms the flag, so the reset runs once for each return to battle.
    if (GameController::gameState == GAME_STATE::MainMenu)
        isInitializedForBattle = false;
    else if (GameController::gameState == GAME_STATE::Battle && !std::exchange(isInitializedForBattle, true))
        Reset();

    if (!isCurrent && GameController::isBossInDestruction && !std::exchange(isScrolled, true))
        Run(ScrollOut());
    Owner().SetLocalScale(currentMagnitude * GameController::sectorScaleModifierByPlayer);
}

bool SectorScaler::IsSectorChanged()
{
    // A sector change returns before the clearing flag is touched, so a universe cleared at the
    // same time still gets its one extra rescale in a later update.
    if (std::exchange(oldSectorIndex, GameController::sectorIndex) != GameController::sectorIndex)
        return true;
    return GameController::IsUniverseCleared() && !std::exchange(hasFinishedUnivClearProcess, true);
}

/// The last zone of a cleared universe stays, behind the menu.
bool SectorScaler::IsLeftBehind() const
{
    return GameController::GetZoneIndex(birthSectorNumber) != GameController::CurrentZoneIndex() &&
           !GameController::IsUniverseCleared();
}

float SectorScaler::GetCurrentMag() const
{
    // Steps turn negative once the ship is past: a birth count of 5 against 7 now gives -2, so a
    // growth factor of 1.5 shrinks the sector to 1 / 2.25, before the adjuster.
    const int steps =
        GameController::GetSecNumAffectedByBoss(birthSectorNumber) - GameController::SecNumAffectedByBoss();
    return GameController::FloatClampedPow(GameController::sectorSizeUpByLevel_Univ, steps) *
           static_cast<float>(GameController::univProgress.sectorScaleMagAdjuster_Univ);
}

void SectorScaler::Rescale()
{
    coChScMg.Stop();
    const auto set = [this](float magnitude) { currentMagnitude = magnitude; };
    coChScMg = Run(GameController::EaseMagnitude(currentMagnitude, GetCurrentMag(), set));
    if (IsLeftBehind())
        Run(RemoveIfLeftBehind());
}

Routine SectorScaler::RemoveIfLeftBehind()
{
    co_await Seconds(bossDeathWait);
    if (IsLeftBehind())
        Destroy(Owner());
}

Routine SectorScaler::ScrollOut()
{
    const Vec3 goal = GameController::CurrentZoneIndex() == 0 ? homeZoneScrollGoalPos : scrollGoalPos;
    for (float left = bossDeathWait; left > 0;) {
        // The weight is a fourth power, still only 0.0625 at half time, so the pivot creeps first
        // and then rushes. A wait of zero skips the loop and with it the division.
        Owner().SetPosition(Lerp(Owner().Position(), goal, std::pow(1 - left / bossDeathWait, 4.0f)));
        left -= Time::Delta();
        co_await NextFrame();
    }
    if (GameController::isBossInDestruction && GameController::IsGoalMetasector())
        Tweens::Move(Owner(), initPos, GameController::FadeTime());
    else
        Destroy(Owner());
}

} // namespace outgrow
