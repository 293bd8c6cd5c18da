/*
 * Runs a lock that covers a menu button. Outside battle `Update` blinks the image once the
 * condition holds, and a press reaches `BreakLock`, which records the lock as opened, saves the
 * list and frees the button. `OpenLock` only changes the interface, so it also suits a lock
 * already recorded as open.
 */
#include "economy/UnlockNew.h"

#include "audio/AudioManager.h"
#include "core/ColorName.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(UnlockNew);
REGISTER_OPERATION(UnlockNew, BreakLock);

namespace {

constexpr int blinkFrames = 16;
constexpr int whiteFrame = 0;
constexpr int ownColorFrame = 7;

} // namespace

void UnlockNew::Awake()
{
    image = Owner().Require<Image>();
    initColor = image->GetColor();
}

void UnlockNew::Update()
{
    if (GameController::gameState == GAME_STATE::Battle || !IsCondition(condition))
        return;
    const int frame = Time::FrameCount() % blinkFrames;
    // In each cycle of 16 frames, frame 0 is white, frame 7 has the image's own colour and the
    // other 14 are sky blue.
    image->SetColor(frame == whiteFrame ? Color::white : (frame == ownColorFrame ? initColor : ColorName::Skyblue));
}

bool UnlockNew::IsCondition(CONDITION condition)
{
    const float portalLevel = GameController::GetPerkValue(PerkType::PortalPower);
    switch (condition) {
    case CONDITION::FoundFirstMemento: return GameController::foundMementosNum > 0;
    case CONDITION::PortalPowerPremium: return portalLevel >= premiumPortalPowerBorder;
    case CONDITION::PortalPowerUltra: return portalLevel >= ultraPortalPowerBorder;
    case CONDITION::GetFirstGiftAdItem: return GameController::stats.giftAdItemNum > 0;
    // Lock 0 must have been broken first, so this condition depends on another lock's saved state.
    case CONDITION::InventoryUnlocked: return GameController::lockStatusLists.isOpened.at(0);
    case CONDITION::ChestSlotPremium: return portalLevel >= premiumChestBorder;
    case CONDITION::ChestSlotUltra: return portalLevel >= ultraChestBorder;
    }
    return false;
}

void UnlockNew::Lock() const
{
    UtilityTool::SetButton(targetButton, false);
}

void UnlockNew::OpenLock() const
{
    UtilityTool::SetButton(targetButton, true);
    Owner().SetActive(false);
}

void UnlockNew::BreakLock() const
{
    // The lock can be pressed before it is earned, so the condition is tested again here.
    if (!IsCondition(condition)) {
        AudioManager::PlaySE("beep_5");
        return;
    }
    GameController::lockStatusLists.isOpened.at(lockId) = true;
    GameController::SaveLockStatus();
    OpenLock();
    AudioManager::PlaySE("bgm_coinin_2");
}

} // namespace outgrow
