/*
 * Shows the one-off explanations of soul coins, bookmarks and mementos through the shared caption.
 * Each records in the game progress that it was shown and saves this. The first two also test
 * their flag and refuse a second showing, while the memento routine sets its flag without a test,
 * so the decision to run it lies with the caller. That routine ends by starting another, which
 * keeps the hand on the perk instruction button.
 */
#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "economy/mementos/PerkInstruction.h"
#include "game/GameController.h"
#include "story/Caption.h"
#include "story/Tutorial.h"
#include "story/pushMeManager.h"
#include "text/LanguageManager.h"
#include "universe/BookMarkUniverse.h"

namespace outgrow {
namespace {

constexpr float soulCoinSeconds = 6;
constexpr float perkHandSeconds = 10;

std::string TwoLines(WORD_KEY first, WORD_KEY second)
{
    return LanguageManager::Get(first) + "\n" + LanguageManager::Get(second);
}

} // namespace

void Tutorial::AboutSoulCoin()
{
    // The exchange sets the flag and returns its old value, so the first call gets false and goes
    // on, and later calls return here.
    if (std::exchange(GameController::gameProgress.hasFinishedTutorial_SoulCoin, true))
        return;
    GameController::SaveGameProgress();
    Caption::Instance->Display(TwoLines(WORD_KEY::tuto_soulCoin_0, WORD_KEY::tuto_soulCoin_1), soulCoinSeconds);
    Caption::Instance->EnableImage();
}

void Tutorial::AboutBookMark()
{
    // The order matters: || stops at the first true operand, so while the add button is
    // unavailable the flag stays unset and the explanation is kept for a later call.
    if (!BookMarkUniverse::IsAddButtonAvailable() || !BookMarkUniverse::IsAddButtonInteractable() ||
        std::exchange(GameController::gameProgress.hasFinishedTutorial_BookMark, true))
        return;
    GameController::SaveGameProgress();
    const BookMarkUniverse& bookmark = *BookMarkUniverse::Instance;
    Caption::Instance->Pause(TwoLines(WORD_KEY::dg_ask_bookmark_add_0, WORD_KEY::dg_ask_bookmark_add_1),
                             bookmark.bookMarkSprite);
    pushMeManager::Instance->StartNotification(bookmark.addButton->Owner());
}

Routine Tutorial::TutorialMemento()
{
    co_await Seconds(GameController::FadeTime());
    Caption::Instance->Display(LanguageManager::Get(WORD_KEY::_Memento) + "\n\n" +
                               TwoLines(WORD_KEY::tuto_Memento0, WORD_KEY::tuto_Memento1));
    Caption::Instance->Align_Oneshot(TextAnchor::UpperLeft);
    Caption::Instance->EnableImage(mementoSymbol, UtilityTool::uiDarkCyan);
    co_await While([] { return Caption::Instance->IsDisplaying(); });
    // Set only after the caption has closed, so a routine that ends sooner leaves the explanation
    // unrecorded.
    GameController::gameProgress.hasDisplayedPerkInstruction = true;
    GameController::SaveGameProgress();

    pushMeManager::Instance->StartNotification(PerkInstruction::Instance->perkInstructionButtonrect->Owner());
    Run(AnimateHandForPerkInstruction());
}

Routine Tutorial::AnimateHandForPerkInstruction()
{
    const PerkInstruction& perks = *PerkInstruction::Instance;
    Inventory& inventory = *GameController::inventory;
    const Vec3 point = perks.perkInstructionButtonrect->WorldCenter();
    Tweens::Complete(Inventory::handTweenId);
    const double end = Time::Now() + perkHandSeconds;
    // Ends after ten seconds, or sooner when the player leaves the inventory or the Power display.
    // The call after the loop takes the hand away in each case.
    while (Time::Now() < end && GameController::gameState == GAME_STATE::Inventory &&
           perks.curretnDisplay == PerkInstruction::MODE::Power) {
        inventory.AnimateHand(true, point, point, Inventory::handTweenId);
        co_await NextFrame();
    }
    inventory.AnimateHand(false, point, point, Inventory::handTweenId);
}

} // namespace outgrow
