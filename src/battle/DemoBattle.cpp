/*
 * Runs the demo battle that comes before the player's own progress begins. Play switches it on or
 * off: on lends strong skills and starts the Events script, and off wipes the levels and progress
 * that the demo made. Events waits for one milestone after another, from first control to the
 * boss's destruction, showing lessons and reporting steps, and then breaks the battle off and
 * returns to the menu.
 */
#include "battle/DemoBattle.h"

#include "battle/BattleItemManager.h"
#include "battle/waves/MapTable.h"
#include "economy/GiftTimer.h"
#include "game/GameController.h"
#include "player/PlayerWeapon.h"
#include "player/weapons/WeaponButtons.h"
#include "services/QelAnalytic.h"
#include "story/Tutorial.h"
#include "story/pushMeManager.h"

namespace outgrow {
namespace {

using GIFT_NAME = GiftTimer::GIFT_NAME;
using CONTROL_TYPE = Tutorial::CONTROL_TYPE;

void Report(std::string_view step)
{
    QelAnalytic::Tutorial(step, GameController::stats.numberOfBattles);
}

bool IsShipInHand()
{
    return !GameController::isWarmingUpApp && GameController::battleSubstate == BATTLE_SUBSTATE::Playing &&
           GameController::isPlayerControllable;
}

void TeachBomb()
{
    Tutorial::Instance->DisplayInBattle(CONTROL_TYPE::BombButton);
    pushMeManager::Instance->StartNotification(GameController::pWeapon->Buttons()->BombButton());
    if (PlayerWeapon::BombStockNum() <= 0)
        PlayerWeapon::AddBomb();
}

} // namespace

REGISTER_COMPONENT(DemoBattle);

void DemoBattle::Start()
{
    if (GameController::gameProgress.tutorial != TutorialProgress::None)
        Owner().SetActive(false);
}

/// The demo's levels must never be taken for the player's own.
void DemoBattle::OnDisable()
{
    // Play(false) clears the flag first, so a demo that was ended properly deletes nothing here.
    if (isPlaying)
        GameController::ReserveDeletingAllData();
}

void DemoBattle::Play(bool isActive)
{
    // A repeated call changes nothing, so Play(false) without a running demo cannot wipe the
    // player's progress. The flag has to change before OpenDemoSkills, since the refresh of the
    // skills' status depends on it.
    if (std::exchange(isPlaying, isActive) == isActive)
        return;
    MapTable::Generate();
    BattleItemManager::Instance->OpenDemoSkills(isActive);
    BuildUpParams(isActive);
    if (isActive) {
        GameController::DrawMainMenuPanel(false, false);
        Run(Events());
    } else {
        BattleItemManager::Instance->InitializeSkillSaveData_Univ();
        GameController::ResetDifficulty_Univ();
        // The reset took the scenery with it, and the first lessons should not be given in the dark.
        GameController::PRNG_GenerateSectors();
        GameController::AbortAllSectors();
    }
}

void DemoBattle::BuildUpParams(bool isActive)
{
    GameController::ResetLevel_Univ();
    if (isActive) {
        GameController::PowToNextMetaSector();
    } else {
        GameController::ResetGameProgressAndSavedData(true);
        GameController::InitScoreMultiplier();
    }
}

ItemType DemoBattle::BoostItem()
{
    const auto sector = static_cast<size_t>(GameController::sectorIndex);
    // Each sector's booster is handed out once, as the exchange leaves None behind. A negative
    // index turns into a huge size_t, fails the test and gives None.
    return sector < boosters.size() ? std::exchange(boosters[sector], ItemType::None) : ItemType::None;
}

void DemoBattle::Set_Skills_StockAndTimer()
{
    GiftTimer& timer = *GameController::giftTimer;
    // The dates are reset before the stocks are filled. Each stock then gets one charge, except
    // that the two withheld get none and StartButton is left alone.
    timer.InitializeSavedUtcDate();
    for (int index = 0; index < giftCount; ++index) {
        const auto stock = static_cast<GIFT_NAME>(index);
        const bool isWithheld = stock == GIFT_NAME::GiftAd || stock == GIFT_NAME::Skill0_SizeUp;
        if (stock != GIFT_NAME::StartButton)
            timer.SetPermissionNum(stock, isWithheld ? 0 : 1);
    }
}

Routine DemoBattle::Events()
{
    co_await Until(IsShipInHand);
    Tutorial::Instance->DisplayInBattle(CONTROL_TYPE::Slide);
    // The waits test for passing a sector, not for being in it, so a step that is reached late is
    // still reported, and in order.
    co_await Until([] { return GameController::sectorIndex > 0; });
    Report("DemoArea1");
    co_await Until([] { return GameController::sectorIndex > 1; });
    Report("DemoArea2");

    co_await Until([] { return GameController::isBossMap; });
    Tutorial::Instance->DisplayInBattle(CONTROL_TYPE::BiggerEnemies);
    Report("DemoAreaBoss");
    co_await Until([]() -> bool { return GameController::univProgress.isBossAppearedOnce[0]; });
    // TeachBomb makes sure that there is a bomb in stock; without one, the next wait would end at
    // once and take the hint away.
    TeachBomb();
    // The button goes with the last bomb, and must not leave its frame pulsing round nothing.
    co_await Until([] { return GameController::isBossInDestruction || PlayerWeapon::BombStockNum() <= 0; });
    pushMeManager::Instance->End();
    // The wait above may have ended because the bomb was spent with the boss still alive.
    co_await Until([] { return GameController::isBossInDestruction; });
    Report("DemoDestoryedBoss");
    co_await While([] { return GameController::isBossInDestruction; });

    GameController::BreakBattle(true);
    // The music is chosen only after the game state has become the main menu.
    co_await Until([] { return GameController::gameState == GAME_STATE::MainMenu; });
    GameController::SelectAndPlayBGM(false);
}

} // namespace outgrow
