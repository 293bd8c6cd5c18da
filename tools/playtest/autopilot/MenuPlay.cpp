#include "playtest/autopilot/MenuPlay.h"

#include "economy/CoinShopCatalog.h"
#include "engine/ui/ScreenSurvey.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "playtest/autopilot/Fingers.h"
#include "story/Caption.h"
#include "story/CoverScreen.h"
#include "story/DialogueManager.h"
#include "story/HelpManager.h"
#include "story/Tutorial.h"

namespace playtest {
namespace {

using namespace outgrow;
using ScreenSurvey::PressableControl;

/// What closes a story's page, a lesson, the offer of more time and a result.
constexpr std::array promptButtons{"Caption/OK", "Prompt", "GiveUp", "BattleResult/Claim", "UnivResult/Confirm"};
/// A question that comes later than this after a choice was not asked for.
constexpr int turnsToAsk = 6;
constexpr int mostHandTaps = 60;
/// Long enough for a new hint to slide in and reveal its button.
constexpr int turnsToRead = 4;

constexpr int battlesPerShopping = 4;
/// Rewards first, since they pay for the rest.
constexpr std::array shopTabs{"Achievements", "Skills", "Goods"};
constexpr int mostTapsInShopTab = 6;
/// The game hides the portals until its first daily run has been tried.
constexpr std::array portals{"UltraPortal", "PremiumPortal", "NormalPortal", "AlphaRun/Enter"};

Vec2 MiddleOfScreen()
{
    return Camera::Main()->WorldToScreen(Camera::Main()->ViewportToWorld({0.5f, 0.5f}));
}

bool IsWorthBuying(const Object& control)
{
    const CoinShopCatalog* row = control.GetInParents<CoinShopCatalog>();
    return row && (row->MyCategory() != ShopCategory::Cnvrsn || row->Entry().IsFriendWeapon());
}

} // namespace

bool MenuPlay::AnswerPrompt()
{
    if (IsBonusCounting() || fingers.TapFirstOf(promptButtons) || (DialogueManager::isOpen && spends && FollowHand()))
        return true;
    if (DialogueManager::isOpen)
        return (turnsSinceChoice < turnsToAsk && fingers.Tap("Answers/Yes")) || fingers.Tap("Answers/No");
    if (CoverScreen::Instance->IsShowing()) {
        fingers.Tap(MiddleOfScreen());
        return true;
    }
    return false;
}

/// A result pays only what has been counted when it is claimed.
bool MenuPlay::IsBonusCounting()
{
    if (!BattleResult::Instance->isShowingResult)
        return false;
    std::string reading;
    for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels())
        reading += label.text;
    return std::exchange(lastReading, reading) != reading;
}

void MenuPlay::TakeTurn()
{
    if (AnswerPrompt() || DialogueManager::isOpen || GameController::isCrossFadingPanels ||
        GameController::isWarmingUpApp || IsReadingHint())
        return;
    ++turnsSinceChoice;
    if (spends && FollowHand())
        return;
    switch (GameController::gameState) {
    case GAME_STATE::Battle: return;
    case GAME_STATE::MainMenu: return PlayMainMenu();
    case GAME_STATE::CoinCenter: return Shop();
    case GAME_STATE::GenUniverse: return EnterPortal();
    default: return fingers.PressBack();
    }
}

void MenuPlay::OnBattleEnded()
{
    handTaps = turnsAtStep = 0;
    turnsSinceChoice = turnsToAsk;
    ++battlesSinceShopping;
}

bool MenuPlay::IsReadingHint()
{
    const TutorialProgress step = GameController::gameProgress.tutorial;
    turnsAtStep = std::exchange(lastStep, step) == step ? turnsAtStep + 1 : 0;
    return turnsAtStep < turnsToRead;
}

bool MenuPlay::FollowHand()
{
    const Ref<Button> button = Tutorial::Instance->PointedButton();
    // It launches when it has finished its shopping, with or without a hand.
    if (!button || button == GameController::startButton || handTaps == mostHandTaps)
        return false;
    fingers.Tap(Camera::Main()->WorldToScreen(button->GetRect().WorldCenter()));
    turnsSinceChoice = 0;
    ++handTaps;
    return true;
}

void MenuPlay::PlayMainMenu()
{
    if (HelpManager::isHelpMode && fingers.Tap("MainMenu/Help"))
        return;
    if (GameController::IsUniverseOver()) {
        fingers.Tap("MainMenu/Portal");
        return;
    }
    if (spends && PrepareBattle::IsPreparingBattle()) {
        if (BuyPowerUp() || (battlesSinceShopping >= battlesPerShopping && fingers.Tap("Modes/Shop")))
            return;
    }
    if (fingers.Tap("MainMenu/Start") && !PrepareBattle::CanPayLaunch())
        turnsSinceChoice = 0;
}

/// All at once where the game offers that, or else the cheapest.
bool MenuPlay::BuyPowerUp()
{
    if (!GameController::CanPurchaseAnyPowupLevel())
        return false;
    if (GameController::IsPowAvailable(POW_TYPE::WeaponG) && fingers.Tap("BuyAll"))
        return true;
    std::array byPrice = allPowTypes;
    std::ranges::sort(byPrice, {}, [](POW_TYPE type) { return GameController::myPow_Unv[type].GetPrice(); });
    return std::ranges::any_of(byPrice, [this](POW_TYPE type) {
        const Object& button = GameController::pUpObj[type].pLvUp1Button->Owner();
        return GameController::myPow_Unv[type].CanBuy() && fingers.Tap(button.Parent()->name + "/" + button.name);
    });
}

/// Goes through the tabs, and takes what it can of the rewards, skills and allies at the top of each.
void MenuPlay::Shop()
{
    if (!spends || shopTab == std::ssize(shopTabs)) {
        battlesSinceShopping = shopTab = 0;
        return fingers.PressBack();
    }
    if (tapsInShopTab++ == 0) {
        fingers.Tap(shopTabs[size_t(shopTab)]);
        return;
    }
    for (const PressableControl& control : ScreenSurvey::Controls()) {
        if (tapsInShopTab <= mostTapsInShopTab && IsWorthBuying(*control.object)) {
            turnsSinceChoice = 0;
            return fingers.Tap(control.point);
        }
    }
    tapsInShopTab = 0;
    ++shopTab;
}

void MenuPlay::EnterPortal()
{
    if (!GameController::IsUniverseOver())
        return fingers.PressBack();
    if (fingers.TapFirstOf(portals))
        turnsSinceChoice = 0;
}

} // namespace playtest
