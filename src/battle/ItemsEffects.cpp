/*
 * Turns a collected item into its effect, and picks the kinds for random drops. UseItem calls
 * TakeEffect, which handles the special kinds itself and looks up the others among the boosters
 * and in powerItems. The same table feeds SelectRandomItem, whose choice passes through
 * LimitItemPowerUp before it is returned. The effects land in the shared state of GameController
 * and BattleManager, so they outlive the item.
 */
#include "battle/Items.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "battle/PowIcon.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "economy/GiftTimer.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

namespace {

constexpr float extraSeconds = 10;
/// So many size or shot items make up a zone's worth of size.
constexpr int itemsPerZone = 8;
constexpr int brightVoiceStep = 14;

/// Each power-up has an item for this battle, and one whose level is kept.
struct PowerItem {
    POW_TYPE power;
    ItemType item;
    ItemType carryOver;
    std::string_view voice;
};

// SelectRandomItem draws from these rows with equal chances, so a new row also changes the odds of
// the others.
constexpr PowerItem powerItems[] = {
    {POW_TYPE::Size, ItemType::SizeUp, ItemType::CarryOverSizeUp, "voice_sizeUp"},
    {POW_TYPE::BPower, ItemType::ShotPowUp, ItemType::CarryOverPowUp, "voice_shotPowerUpgraded"},
    {POW_TYPE::WeaponG, ItemType::WeaponGradeUp, ItemType::CarryOverWeaponG, "voice_weaponUpgraded"},
    {POW_TYPE::TimeExtend, ItemType::TimeExtender, ItemType::CarryOverTimeExtender, "voice_timeExtended"},
};

// The level count applies to size and shot power only; a weapon grade rises by one and time by a
// fixed ten seconds, whatever is passed.
void RaiseInBattle(POW_TYPE power, int sizeOrShotLevels)
{
    switch (power) {
    case POW_TYPE::Size: GameController::playerSizeLevel_InBattle += sizeOrShotLevels; break;
    case POW_TYPE::BPower: GameController::playerShotDamageLevel_InBattle += sizeOrShotLevels; break;
    case POW_TYPE::WeaponG: ++GameController::playerWeaponGradeLevel_InBattle; break;
    case POW_TYPE::TimeExtend: GameController::rawTime_ExternalExtender += extraSeconds; break;
    }
}

void UsePowerItem(const PowerItem& row, bool isCarryOver)
{
    const float brightPitch = UtilityTool::GetPitchFromCount(brightVoiceStep);
    if (isCarryOver) {
        RaiseInBattle(row.power, 1);
        // Raises the kept level as well as the one for this battle, which is why a carry-over item
        // gives a single level.
        ++GameController::myPow_Unv[row.power].level;
        AudioManager::PlaySE_Pitch("voice_carryOver", 0, brightPitch);
    } else {
        // Size's neededLv sets the step for shot power too. The division drops the remainder: 20
        // gives 2 levels, while 5 would give 0 and is lifted to 1.
        RaiseInBattle(row.power, std::max(1, GameController::myPow_Unv[POW_TYPE::Size].neededLv / itemsPerZone));
    }
    AudioManager::PlaySE_Pitch(row.voice, isCarryOver ? GameController::FadeTime() : 0,
                               row.power == POW_TYPE::TimeExtend ? brightPitch : 1);
}

/// False at the limit.
bool RaiseFireRate()
{
    if (GameController::playerFireRateLevel_InBattle >= GameController::playerFireRateLevelUpperLim) {
        AudioManager::PlaySE("se_coinget_1");
        return false;
    }
    GameController::SetPlayerFireRateLevel(GameController::playerFireRateLevel_InBattle + 1);
    // Asked after the level is set, so that the sound reflects the new rate.
    if (PlayerWeapon::HasUpgradedBulletRate())
        AudioManager::PlaySE_Pitch("powerup_1", GameController::FadeTime() / 2, 2);
    else
        AudioManager::PlaySE("jump_9");
    return true;
}

/// True when the kind's icon should show over the ship.
bool TakeEffect(ItemType kind)
{
    // Kinds with a case return at once. The rest go on to the booster test and the table, and a
    // kind found in neither changes nothing but still shows its icon.
    switch (kind) {
    case ItemType::FireRateUp: return RaiseFireRate();
    case ItemType::Door: BattleManager::Instance->ReturnHome(); return true;
    case ItemType::GiftAd:
        GameController::giftTimer->AddPermissionNum(GiftName::GiftAd, 1);
        ++GameController::stats.giftAdItemNum;
        return false;
    case ItemType::CoinShopRenewal:
        CoinShopMenu::Instance->Renew_CoinCenter(false);
        GameController::SaveCoinShopRenewalCondition();
        return false;
    default: break;
    }
    if (Items::IsBoosterItem(kind))
        BattleManager::Instance->StartBooster(kind);
    for (const PowerItem& row : powerItems) {
        if (kind == row.item || kind == row.carryOver)
            UsePowerItem(row, kind == row.carryOver);
    }
    return true;
}

} // namespace

ItemType Items::GetBoostItemType(int index)
{
    // The order is what callers index: 0 is gold, 1 the shield and 2 the weapon grade. A negative
    // index gives None, like one past the end.
    constexpr std::array boosters{ItemType::BoostGold, ItemType::BoostShield, ItemType::BoostWeaponGrade};
    return index >= 0 && index < std::ssize(boosters) ? boosters[index] : ItemType::None;
}

ItemType Items::SelectRandomItem()
{
    if (!UtilityTool::IsStatusUpItem_Rnd())
        return ItemType::FireRateUp;
    // The upper bound has to be exclusive, since the result indexes the table directly.
    return LimitItemPowerUp(powerItems[Random::Int(0, std::ssize(powerItems))].item);
}

// Items may take the shots no more than a zone ahead of the power that has been bought.
ItemType Items::LimitItemPowerUp(ItemType kind)
{
    const PowerUP& shot = GameController::myPow_Unv[POW_TYPE::BPower];
    // In the demo battle there is never room, so a shot item is replaced there. Otherwise, with a
    // bought level of 10 and a neededLv of 5, shot items still drop at battle level 15 but not at
    // 16.
    const bool hasRoom =
        !DemoBattle::IsPlaying() && GameController::playerShotDamageLevel_InBattle <= shot.level + shot.neededLv;
    if (kind != ItemType::ShotPowUp || hasRoom)
        return kind;
    constexpr std::array substitutes{ItemType::FireRateUp, ItemType::WeaponGradeUp, ItemType::TimeExtender};
    return substitutes[Random::Int(0, std::ssize(substitutes))];
}

void Items::UseItem()
{
    Object& ship = *GameController::player;
    // The effect must come before the icon, because PowIcon sizes a fire rate icon by whether the
    // bullet rate has just been upgraded.
    const bool showsIcon = TakeEffect(itemType);
    // The sparkle is optional: if none is spawned, the effect and the sounds still go ahead.
    if (const auto sparkle = PrefabAtlas::Spawn<ParticleSystem>(VfxTag::vfxItemPowerUp, ship.Position()))
        sparkle->color = UtilityTool::GetItemColor(itemType);
    if (showsIcon)
        GeneratePowUpIconOnTarget(itemType, ship, false);
    AudioManager::PlaySE("powerup_43");
}

} // namespace outgrow
