/*
 * Runs the timed boosters, each a badge from boosterDescs paired by item type with a row of
 * boosterKinds. StartBooster either lengthens a running timer or starts the BoosterTimer routine,
 * which switches the effect on, counts leftTime down and switches the effect off again. The badges
 * and IsShieldActive read that same leftTime.
 */
#include "audio/AudioManager.h"
#include "battle/BattleItemManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using BoosterDesc = BattleManager::BoosterDesc;

constexpr int boostedWeaponCycles = 2;
constexpr float shieldCaptionFT = 6;

void SwitchWeaponGrade(const BoosterDesc&, bool isActive)
{
    // The same number of grades is added at the start and taken away at the end, so each switch on
    // needs exactly one switch off.
    const int grades = boostedWeaponCycles * PlayerWeapon::weaponGradeCycle;
    GameController::playerWeaponGradeLevel_InBattle += isActive ? grades : -grades;
    PlayerController::Instance->boostIndicatorObj->SetActive(isActive);
}

void SwitchGold(const BoosterDesc&, bool isActive)
{
    BattleItemManager::Instance->AddGoldFinger(isActive ? 1 : -1);
    if (isActive)
        CoinShopMenu::Instance->DisplayPowUpItemText(BattleItemManager::GoldFingerRatio() - 1, true, false, false);
}

void SwitchShield(const BoosterDesc& booster, bool isActive)
{
    PlayerController::Instance->shieldObj->SetActive(isActive);
    if (!isActive)
        return;
    Caption& caption = *Caption::Instance;
    // The caption's length is given in fade times, here 6 of them.
    caption.Display(LanguageManager::Get(WORD_KEY::_invincible), shieldCaptionFT * GameController::FadeTime(),
                    Caption::BACKBOARDTYPE::Transparent);
    caption.SetOkButton(false);
    caption.EnableImage(booster.iconImg->Sprite(), booster.iconImg->GetColor());
}

// The row that gives a booster its length, its sound and the function called with true at the
// start and false at the end.
struct BoosterKind {
    ItemType type;
    float duration;
    std::string_view startSound;
    void (*switchEffect)(const BoosterDesc& booster, bool isActive);
};

constexpr std::array boosterKinds{
    BoosterKind{ItemType::BoostWeaponGrade, 30, "voice_wing", SwitchWeaponGrade},
    BoosterKind{ItemType::BoostGold, 60, "jump_9", SwitchGold},
    BoosterKind{ItemType::BoostShield, 45, "voice_Shield", SwitchShield},
};

const BoosterKind& KindOf(const BoosterDesc& booster)
{
    // A type without a row gives an index past the end, on which at() throws. Every booster type
    // listed in boosterDescs therefore needs a row in the table.
    return boosterKinds.at(std::ranges::find(boosterKinds, booster.boostType, &BoosterKind::type) -
                           boosterKinds.begin());
}

/// The time that a booster starts with, against which its badge is drawn.
float FullTime(const BoosterDesc& booster)
{
    return DemoBattle::IsPlaying() ? DemoBattle::boostDuration : KindOf(booster).duration;
}

void ActivateBooster(const BoosterDesc& booster, bool isActive)
{
    UtilityTool::SetCanvasGroup(booster.cnvsGrp, isActive);
    KindOf(booster).switchEffect(booster, isActive);
}

/// Rises at the start, and is played backwards at the end.
void PlayBoostSound(bool isActive)
{
    // Silent when a timer ends because the battle is over or paused.
    if (BattleManager::IsInBattleNow())
        AudioManager::PlaySE_Pitch("powerup_35", 0, isActive ? 1 : -1);
}

} // namespace

void BattleManager::InitBoost()
{
    for (BoosterDesc& booster : boosterDescs) {
        UtilityTool::SetCanvasGroup(booster.cnvsGrp, false);
        // Zero time also makes a timer that is still running leave its loop and switch its own
        // effect off.
        booster.leftTime = 0;
    }
}

void BattleManager::StartBooster(ItemType boostType)
{
    const auto booster = std::ranges::find(boosterDescs, boostType, &BoosterDesc::boostType);
    if (booster == boosterDescs.end())
        return;

    // A second pickup adds to what is left: a shield with 12 seconds to go gets 12 + 45 = 57. The
    // effect is not switched on again, which would add its grades or gold twice. Time that has
    // dipped below zero in the last frame is not held against the new pickup.
    if (booster->timer.IsRunning())
        booster->leftTime = std::max(booster->leftTime, 0.0f) + KindOf(*booster).duration;
    else
        booster->timer = Run(BoosterTimer(booster - boosterDescs.begin()));
    AudioManager::PlaySE(KindOf(*booster).startSound);
    PlayBoostSound(true);
}

Routine BattleManager::BoosterTimer(size_t index)
{
    BoosterDesc& booster = boosterDescs[index];
    booster.leftTime = FullTime(booster);
    ActivateBooster(booster, true);
    // Leaving the battle ends the loop as well as running out of time, and both ways lead to the
    // switch-off below.
    while (booster.leftTime > 0 && GameController::gameState == GAME_STATE::Battle) {
        // The time stands still during a pause and while a boss falls, but the routine keeps
        // waiting.
        if (IsInBattleNow() && !GameController::isBossInDestruction)
            booster.leftTime -= Time::Delta();
        co_await NextFrame();
    }
    ActivateBooster(booster, false);
    PlayBoostSound(false);
}

void BattleManager::DrawBoosterTimers()
{
    for (const BoosterDesc& booster : boosterDescs)
        booster.timerImg->SetFill(booster.leftTime / FullTime(booster));
}

bool BattleManager::IsShieldActive() const
{
    // Goes by the time left, so the shield counts as gone as soon as that is used up, before the
    // routine has hidden its object.
    return std::ranges::any_of(boosterDescs, [](const BoosterDesc& booster) {
        return booster.boostType == ItemType::BoostShield && booster.leftTime > 0;
    });
}

} // namespace outgrow
