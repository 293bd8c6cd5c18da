/*
 * Decides when an enemy may carry an exit door, spawns the doors and ends the battle when the ship
 * goes home. isBuildingDoor bars a new door until the area changes or the delayed restart clears
 * it. A door and its effect are separate objects, which a routine holds at one position frame by
 * frame.
 */
#include "battle/DemoBattle.h"
#include "battle/Items.h"
#include "core/PrefabAtlas.h"
#include "economy/GiftTimer.h"
#include "game/BattleManager.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

constexpr float secondsBetweenDoors = 24;

void SetVfxLoop(const Object& vfx, bool isLoop)
{
    vfx.ForEachInChildren<ParticleSystem>([&](ParticleSystem& system) { system.loop = isLoop; });
}

/// Keeps a door and its effect together while the door lasts. A flower's door leads; a boss's follows the explosion.
Routine MoveVfxWithItem(Ref<Object> item, Ref<Object> vfx, bool isFlowerDoor)
{
    const Ref<Object> leader = isFlowerDoor ? item : vfx;
    const Ref<Object> follower = isFlowerDoor ? vfx : item;
    // Either object may vanish first, so both are tested again after every frame before they are
    // used.
    while (item && vfx && item->IsActive()) {
        follower->SetPosition(leader->Position());
        co_await NextFrame();
    }
    // With looping off, the flower's effect can play out instead of being cut short. A boss's
    // explosion is left as it is.
    if (isFlowerDoor && vfx)
        SetVfxLoop(*vfx, false);
}

} // namespace

bool BattleManager::CanBuildDoor() const
{
    // A door needs a boss map or a ship that has stuck, and none may be under way.
    return (GameController::isBossMap || hasStuck) && !DemoBattle::IsPlaying() && !isBuildingDoor;
}

void BattleManager::SetBuildingDoorStatus(bool isActive)
{
    // A pending restart would otherwise clear the flag later, in the middle of the next door.
    coRestartBuilding.Stop();
    isBuildingDoor = isActive;
}

void BattleManager::RestartBuildingDoorAfterClosing()
{
    coRestartBuilding.Stop();
    coRestartBuilding = Run(IenumRestartBuildingDoor(GameController::sectorIndex));
}

Routine BattleManager::IenumRestartBuildingDoor(int sector)
{
    co_await Seconds(secondsBetweenDoors);
    // The sector was noted when the wait began, so a wait that ends in another sector changes
    // nothing there.
    if (IsInBattleNow() && GameController::sectorIndex == sector)
        isBuildingDoor = false;
}

void BattleManager::SetExitDoorOn(Ref<Object> parent, bool isFlowerDoor)
{
    if (GameController::gameState != GAME_STATE::Battle)
        return;
    const auto door = PrefabAtlas::Spawn<Items>(CoinsTag::G_Coin, parent->Position());
    if (!door)
        return;
    door->Owner().SetLocalScale(1);
    door->Initialize(ItemType::Door, 0);
    Run(MoveVfxWithItem(door->Owner(), parent, isFlowerDoor));
}

void BattleManager::SetVfxOnFlowerDoor(Ref<Object> door)
{
    const Ref<Object> gate = PrefabAtlas::Spawn(VfxTag::vfxReturnHomeGate);
    if (!gate)
        return;
    SetVfxLoop(*gate, true);
    Run(MoveVfxWithItem(door, gate, true));
}

void BattleManager::ReturnHome()
{
    // Set before the battle is broken off, so that what follows already sees a ship that came
    // home; the result grants one more cracker for it.
    hasReturnedAlive = true;
    GameController::giftTimer->AddPermissionNum(GiftTimer::GIFT_NAME::StartButton, 1);
    GameController::BreakBattle(true);
    ++GameController::stats.returnHomeCount;
    openingDoorUiImage->SetEnabled(false);
}

} // namespace outgrow
