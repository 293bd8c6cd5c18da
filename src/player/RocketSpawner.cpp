/*
 * Sends the allies bought for a zone into battle, with one routine for each kind. Start and the
 * zone callback both lead to CallAllies, which picks the kinds that serve here and notes each
 * routine in calls, so that no kind is called twice in a battle. The routines spawn their allies
 * one by one beneath this object, and leaving the battle stops them and clears the notes.
 * OnStartBattle must have set bornZone before the allies are called, or the zone check turns them
 * away.
 */
#include "player/RocketSpawner.h"

#include "core/PrefabAtlas.h"
#include "economy/UpgradeItem.h"
#include "economy/shop/ShopLedger.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"
#include "game/ProgressIndicator.h"
#include "player/FloatingParasol.h"
#include "player/PlayerBullet.h"
#include "player/ZoneAlly.h"
#include "universe/Ruler.h"

namespace outgrow {

REGISTER_COMPONENT(RocketSpawner);

namespace {

constexpr float stageBottom = GameController::stageBoundary.bottom;

/// The shares of the zone at which the rockets' salvoes go up.
constexpr std::array progressPoints{0.2f, 0.6f, 0.99f};
constexpr float rocketSpacing = 2;
constexpr float rocketZ = stageBottom - 7;

/// The warships' measures are for their home zones.
constexpr float shieldSpacing = 2.5f;
constexpr float battleShipSpacing = 6;
constexpr float dreadnoughtSpacing = 12;
constexpr float shieldSetback = 3;

/// Places count outwards from the middle, left before right.
Vec3 SpawnPos(int place, float spacing, float z)
{
    // Places 0, 1, 2, 3 land in columns 0, -1, 1, -2. At a spacing of 2, place 3 lies at x = -4,
    // give or take the random 1.
    const int pair = (place + 1) / 2;
    const int column = place % 2 == 1 ? -pair : pair;
    return {static_cast<float>(column) * spacing + Random::Float(-1, 1), 0, z};
}

Vec3 ShieldPos(const ZoneAlly& ally, int index)
{
    const float size = ally.ZoneMag(GameController::CurrentZoneIndex());
    switch (ally.item) {
    // Counting from place 1 keeps the middle column free. The spacing is fixed here, while the
    // warships below spread out with their size in the zone.
    case ShopItem::FW_ZoneId6_EarthShield: return SpawnPos(index + 1, shieldSpacing, stageBottom - shieldSetback);
    case ShopItem::FW_ZoneId7_SpaceBattleShip:
        return SpawnPos(index, size * battleShipSpacing, stageBottom - shieldSetback);
    // The setback grows with the size as well, so a larger ship stands further back.
    default: return SpawnPos(index, size * dreadnoughtSpacing, stageBottom - size * shieldSetback);
    }
}

} // namespace

void RocketSpawner::Awake()
{
    // Both callbacks hold this object, so OnDisable has to take them out again.
    GameCallbacks::OnEnterZone.Add(this, [this] { CallAllies(false); });
    GameCallbacks::OnExit_GameState_Battle.Add(this, [this] { OnExitBattle(); });
}

void RocketSpawner::OnDisable()
{
    GameCallbacks::OnEnterZone.Remove(this);
    GameCallbacks::OnExit_GameState_Battle.Remove(this);
}

void RocketSpawner::OnStartBattle()
{
    bornZone = GameController::CurrentZoneIndex();
}

void RocketSpawner::Start()
{
    CallAllies(true);
}

void RocketSpawner::CallAllies(bool isFirstTime)
{
    // A backdrop may also be put up behind the menu, for the zone where the next battle begins; a shield would burst
    // there at once, so only the banner learns of its allies.
    const bool isInBattle = GameController::gameState == GAME_STATE::Battle;
    const int zone = GameController::CurrentZoneIndex();
    // The zone of birth matters only in battle. Outside it, the loop still runs for the sake of
    // the banner.
    if (GameController::isWarmingUpApp || (isInBattle && zone != bornZone))
        return;
    for (const ZoneAlly& ally : ZoneAlly::all) {
        // A kind stays in calls after its routine has ended, so entering the zone again brings no
        // second wave.
        if (!ShopLedger::IsPurchased(ally.item) || !ally.ServesIn(zone) || calls.contains(ally.item))
            continue;
        const bool isRocket = ally.item == ShopItem::F_W_Msec5_GiantRocket;
        // Outside battle nothing is noted, which leaves the kind free to be called once a battle
        // is on.
        if (isInBattle)
            calls[ally.item] = Run(isRocket ? LaunchRockets(ally.item) : RaiseShields(ally.item));
        if (isFirstTime)
            Ruler::AddFriendWeaponUIToMilestoneUI(ally.item);
    }
}

void RocketSpawner::OnExitBattle()
{
    // The map is emptied before the loop, which walks over what was taken out, so the next battle
    // can call the same kinds again.
    for (auto& [item, call] : std::exchange(calls, {}))
        call.Stop();
}

Routine RocketSpawner::LaunchRockets(ShopItem item)
{
    const ZoneAlly& ally = ZoneAlly::Of(item);
    const int count = CountOf(ally);
    constexpr int salvoes = progressPoints.size();
    for (int salvo = 0; salvo < salvoes; ++salvo) {
        // Passes at once if the progress is already beyond this point.
        co_await Until([salvo] { return ProgressIndicator::metaSectorProgressValue_MSec >= progressPoints[salvo]; });
        // Deals the rockets out in turn: 7 of them go up as 3, 2 and 2. With fewer than 3, the
        // last salvoes are empty.
        for (int place = 0; salvo + place * salvoes < count; ++place) {
            // A projectile starts each flight at its own scale.
            if (const Ref<Object> rocket = Spawn(ally, SpawnPos(place, rocketSpacing, rocketZ)))
                rocket->Require<PlayerBullet>().currentInitScale = rocket->LocalScale();
            co_await Seconds(ally.gapFT * GameController::FadeTime());
        }
    }
}

Routine RocketSpawner::RaiseShields(ShopItem item)
{
    const ZoneAlly& ally = ZoneAlly::Of(item);
    for (int i = 0, count = CountOf(ally); i < count; ++i) {
        // A refused spawn is skipped but still uses up its place and its pause, which leaves a gap
        // in the row.
        if (const Ref<Object> shield = Spawn(ally, ShieldPos(ally, i)))
            shield->Require<FloatingParasol>().Init();
        co_await Seconds(ally.gapFT * GameController::FadeTime());
    }
}

int RocketSpawner::CountOf(const ZoneAlly& ally) const
{
    // The number follows the zone where the battle began, whereas Spawn sizes each ally for the
    // zone of the moment.
    return ally.Count(bornZone, UpgradeItem::ItemLevel(ally.item));
}

Ref<Object> RocketSpawner::Spawn(const ZoneAlly& ally, Vec3 position)
{
    const Ref<Object> object = PrefabAtlas::SpawnWithParent(Owner(), ally.tag, position);
    if (object)
        object->SetLocalScale(ally.ZoneMag(GameController::CurrentZoneIndex()));
    return object;
}

} // namespace outgrow
