/*
 * Moves a dropped cube or coin from its spawn to its end. The first Update arms it, and each later
 * one checks for collection, then for its time or place running out, then for a return to the main
 * menu, and moves it last. Coins head for the ship and can be lost, while cubes head for the score
 * and gather to it in the end. Every end switches the object off, which lets it be armed anew when
 * reused.
 */
#include "battle/CoinFall.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "text/FormatNumber.h"

namespace outgrow {

REGISTER_COMPONENT(CoinFall);

namespace {

constexpr float initLifeTime = 8;
/// The square of the reach.
constexpr float getSqrMag = 0.64f;
constexpr float cubeBrightness = 1.25f;
/// How far outside the stage it may start, and stray.
constexpr float startMargin = 1.8f;
// Must stay above startMargin, or a drop placed at the edge of the start area could be overdue in
// its first frame.
constexpr float strayMargin = 2;

constexpr float cubeInitSpeed = 1.25f;
constexpr float coinInitSpeed = 2.5f;
constexpr float bossFundSpeedFactor = 3;
constexpr float cubeSinkSpeed = 0.1f;
constexpr float coinSinkSpeed = 1.5f;
constexpr float driftKeptPerFrame = 0.99f;
constexpr float restingSqrSpeed = 0.001f;

constexpr float magnetPowerBase = 2;
constexpr float magnetRangeLowerLim = 2;
constexpr float magnetRangeUpperLim = 4;
constexpr float gatheringRange = 100;
/// For a coin, and for a cube that gathers.
constexpr float strongPullFactor = 4;
constexpr float maxMagnetSpeed = 16;

const Vec3 acrossStage{1, 0, 1};

Vec3 PulledOntoStage(Vec3 position)
{
    constexpr StageBoundary stage = GameController::stageBoundary;
    return {Clamp(position.x, stage.left - startMargin, stage.right + startMargin), 0,
            Clamp(position.z, stage.bottom - startMargin, stage.top + startMargin)};
}

bool IsTouchedByShip(Vec3 position)
{
    const Object& ship = *GameController::player;
    // A ship smaller than 1 still touches within a distance of 1.
    return glm::distance(position, ship.Position()) < std::max(1.0f, ship.WorldScale().x);
}

} // namespace

void CoinFall::OnDisable()
{
    // Only an armed cube was counted, so one switched off before its first Update must not lower
    // the count.
    if (std::exchange(isArmed, false) && !isCoinBoxCoin)
        --currentFundItemInstanceNum;
}

// Runs from Update and not on enabling, so the dropper has time to set giveScore and initDirection
// after the spawn.
void CoinFall::Arm()
{
    isArmed = true;
    shouldGather = false;
    lifeTime = initLifeTime;
    if (!UtilityTool::IsInBoundary(Owner().Position(), startMargin))
        Owner().SetPosition(PulledOntoStage(Owner().Position()));

    if (isCoinBoxCoin) {
        target = GameController::player;
        // Cancels the scale of any parent: a local 0.5 under a parent of 4 is 2 in the world, so
        // it becomes 0.25, which is 1 in the world.
        Owner().SetLocalScale(Owner().LocalScale() / Owner().WorldScale().x);
        ++GameController::univProgress.spawnedFundItemNum_Univ;
    } else {
        ArmCube();
    }

    initSpeed = (isCoinBoxCoin ? coinInitSpeed : cubeInitSpeed) * Random::Float(1, 2);
    if (isBossFund)
        initSpeed *= bossFundSpeedFactor;
    magnetVelocity = {};
    myVelocity = Normalized(initDirection) * acrossStage * initSpeed;
}

void CoinFall::ArmCube()
{
    target = BattleManager::Instance->scoreItemTarget;
    ++currentFundItemInstanceNum;
    Owner().SetLocalScale(FormatNumber::GetCubeScaleMagnitudeFrom(giveScore));
    // The material is shared, so a new richest cube recolours those already in flight as well.
    if (giveScore > st_colorScore) {
        st_colorScore = giveScore;
        rend->SharedMaterial().color = FormatNumber::GetColor(giveScore) * cubeBrightness;
    }
    // Boss cubes live 0.08 to 1.6 seconds and others 4 to 8, after which they gather.
    lifeTime *= isBossFund ? Random::Float(0.01f, 0.2f) : Random::Float(0.5f, 1);
}

void CoinFall::Update()
{
    if (!isArmed)
        Arm();
    lifeTime -= Time::Delta();

    const Vec3 toTargetVector = target->Position() - Owner().Position();
    // Compares squares, so the reach is 0.8. It comes before the overdue test, so a coin caught in
    // its last frame still counts.
    if (glm::dot(toTargetVector, toTargetVector) < getSqrMag) {
        AddScore();
        return End();
    }
    if (isCoinBoxCoin && IsOverdue()) {
        // A coin that strayed, or was cut off by the end of the universe, is not counted as
        // uncollected while it had time left.
        if (lifeTime < 0)
            ++GameController::gameProgress.uncollectedBattleCoin;
        return End();
    }
    // Once set, this stays set until the next arming.
    if (!isCoinBoxCoin && !shouldGather)
        shouldGather = IsTouchedByShip(Owner().Position()) || IsOverdue();

    // A coin still in flight is struck from the spawned count, and a cube pays its score straight
    // into the fund.
    if (GameController::gameState == GAME_STATE::MainMenu) {
        if (isCoinBoxCoin)
            --GameController::univProgress.spawnedFundItemNum_Univ;
        else
            BattleManager::Instance->DepositFund(giveScore);
        return End();
    }
    if (GameController::isBossInDestruction && Owner().Parent())
        Owner().SetParent(nullptr);
    Move(toTargetVector);
}

bool CoinFall::IsOverdue() const
{
    return GameController::IsUniverseCleared() || !UtilityTool::IsInBoundary(Owner().Position(), strayMargin) ||
           lifeTime < 0;
}

void CoinFall::Move(Vec3 toTargetVector)
{
    const Vec3 sinking = -Axis::forward * (isCoinBoxCoin ? coinSinkSpeed : cubeSinkSpeed);
    Owner().Move((myVelocity + sinking + magnetVelocity) * Time::Delta());

    const float shipRange = magnetRangeLowerLim * GameController::realPlayerScaleMag;
    // For a ship of scale 1.5 the range is 3.
    const float range = shouldGather ? gatheringRange : Clamp(shipRange, magnetRangeLowerLim, magnetRangeUpperLim);
    const float distance = glm::length(toTargetVector * acrossStage);
    // Zero distance also leaves here, which keeps the division below valid.
    if (distance <= 0 || distance >= range) {
        magnetVelocity = {};
        myVelocity *= glm::dot(myVelocity, myVelocity) > restingSqrSpeed ? driftKeptPerFrame : 0;
        return;
    }

    // With a perk value of 1 and a ship of scale 1, a coin at distance 2 is pulled at 2 * 1 * 4 =
    // 8; at 0.5 the ratio doubles that to 16, the cap.
    float pull = magnetPowerBase * Clamp(GameController::playerScaleMagOnDraw.Get() / distance, 1, 10) *
                 GameController::GetPerkValue(PerkType::MagnetPower);
    if (isCoinBoxCoin || shouldGather)
        pull *= strongPullFactor;
    magnetVelocity = Normalized(toTargetVector) * std::min(maxMagnetSpeed, pull);
    // The magnet turns the drift but does not speed it up: its length goes back to initSpeed, even
    // for a drop that had come to rest.
    myVelocity = Normalized(myVelocity + magnetVelocity * Time::Delta()) * initSpeed;
}

void CoinFall::AddScore() const
{
    GameController::CreditPickUp(giveScore);
    if (isCoinBoxCoin) {
        ++GameController::battleCoinNum;
        ++GameController::univProgress.collectedFundItemNum_Univ;
        AudioManager::RestartSE("coin_9");
    } else {
        AudioManager::RestartSE("se_coinget_1", UtilityTool::GetPitchFromCount(GameController::coinsCombo));
    }
}

} // namespace outgrow
