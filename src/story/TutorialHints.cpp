/*
 * Runs the hint of the current tutorial step: the text on the info board, the board's slide-in and
 * the hand over the button to press next. UpdateHint starts an AnimateHint routine when none is
 * running, and that routine looks its target up again every few frames until the step or the
 * screen no longer fits. HasSufficientFund steers text and target alike, so a step that the player
 * cannot pay for leads to another purchase or to the start button. Targets follow the live state
 * of dialogues and shop, so one step can lead through several buttons in turn.
 */
#include "core/UtilityTool.h"
#include "economy/CoinShopCatalog.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "results/InfoBoard.h"
#include "story/DialogueManager.h"
#include "story/Tutorial.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum TutorialProgress;

constexpr float offScreenX = -500;
constexpr int framesPerLookUp = 10;
constexpr int lookUpFrame = 3;

/// These follow a first level, and only wait for the fund to be spent.
bool IsAfterLevelUp(TutorialProgress step)
{
    return step == LvUpped0 || step == LvUpped1 || step == LvUpped2 || step == LvUpped3;
}

/// What to get, in which of the coin centre's tabs, and why.
std::string ErrandLines(WORD_KEY goods, WORD_KEY tab, const std::string& tabColor, WORD_KEY reason)
{
    return fmt::format("{} [{}]\n{}", LanguageManager::Get(goods),
                       UtilityTool::GetColorConvertedString(LanguageManager::Get(tab), tabColor),
                       LanguageManager::Get(reason));
}

// Steps that share a case share a hint, so the text stays when TimeButton0 gives way to LvUpped0.
// A step that is not listed, such as GetBonus2_0, has no lines.
std::string HintLines(TutorialProgress step)
{
    using enum WORD_KEY;
    switch (step) {
    case TimeButton0:
    case LvUpped0: return LanguageManager::Get(_levelUpWithFund) + "\n" + LanguageManager::Get(tuto_battleTimeIncrease);
    case ShotPowButton1:
    case LvUpped1: return LanguageManager::Get(tuto_attackIncrease);
    case SizeButton2:
    case LvUpped2: return LanguageManager::Get(tuto_bigger);
    case FreeBonus2_0: return LanguageManager::Get(tuto_bonusFirstTime);
    case WeaponG3:
    case LvUpped3: return LanguageManager::Get(tuto_weaponUpgrade);
    case OpenShop4:
        return ErrandLines(tuto_purchaseHundgun, cc_tabNameCoinConv, UtilityTool::strNameCyanBlue, tuto_fellowEquip);
    case SkillAvailable5:
        return ErrandLines(skillName_Hellfire, cc_tabNameSoul, UtilityTool::strSoulDarkRed, tuto_skill);
    case Achievement6:
        return ErrandLines(tuto_claimAchievement, cc_tabNameAchieve, UtilityTool::strAchivementYellow, tuto_rewards);
    case HelpButton7: return LanguageManager::Get(tuto_help);
    case WaitStage1Clear8:
    case MeetLastBoss9:
    case WaitFinishing: return LanguageManager::Get(tuto_destroyBoss);
    case StartStageSelector8: return LanguageManager::Get(tuto_changeStartZone);
    case Get1stMemento: return LanguageManager::Get(gu_nowEnterPortal);
    default: return {};
    }
}

/// The way to a button of the preparation screen begins at the start button.
Ref<Button> DefaultButton(Ref<Button> candidate)
{
    // An open dialogue leaves no target, and PointAt then hides the hand.
    if (DialogueManager::isOpen)
        return {};
    return PrepareBattle::IsPreparingBattle() ? candidate : GameController::startButton;
}

Ref<Button> LevelUpButton(POW_TYPE type)
{
    return DefaultButton(GameController::pUpObj[type].pLvUp1Button);
}

/// It is not hidden, locked, covered or scrolled out of its list.
bool CanBePressed(const Button& button)
{
    // Asks which object would take a press at the button's centre. If something else lies there,
    // that object is the answer and the test fails, even for a usable button.
    const Vec2 pixel = Camera::Main()->WorldToScreen(button.GetRect().WorldCenter());
    return button.IsUsable() && Interface::HandlerAt(pixel) == &button.Owner();
}

} // namespace

bool Tutorial::HasSufficientFund(PROGRESS step)
{
    // The fund must exceed the price: at a price of 50, a fund of 50 does not pass and 51 does.
    if (const auto powerUp = TaughtPowerUp(step))
        return GameController::Fund_Univ > GameController::myPow_Unv[*powerUp].GetPrice();
    // With no power-up taught, a LvUpped step counts as short of funds, which sends the player on
    // to spend or earn, and the other steps count as funded.
    return !IsAfterLevelUp(step);
}

std::string Tutorial::GetTutorialText(PROGRESS step)
{
    // A step short of funds still shows its own lines while a power-up bought before can be paid
    // for again. The call to battle appears only when neither is possible.
    if (HasSufficientFund(step) || AffordablePowerUp())
        return HintLines(step);
    return UtilityTool::GetColorConvertedString(LanguageManager::Get(WORD_KEY::help_8StartBattle), "cyan") + "\n" +
           LanguageManager::Get(WORD_KEY::tuto_collectMore);
}

Vec2 Tutorial::InfoBoardPos(PROGRESS step) const
{
    const auto height = boardHeights.find(std::string(NameOf(step)));
    // Only the height is replaced. The board keeps its own x, where the slide from the left ends
    // for each step.
    return height != boardHeights.end() ? Vec2(initBoardPos.x, height->second) : initBoardPos;
}

bool Tutorial::CanAnimate(PROGRESS step)
{
    const GAME_STATE state = GameController::gameState;
    // The coin centre counts only for a step with an errand there. On other steps, entering it
    // ends the animation.
    return GameController::gameProgress.tutorial == step &&
           (state == GAME_STATE::MainMenu || (state == GAME_STATE::CoinCenter && Errand(step)));
}

void Tutorial::UpdateHint()
{
    const PROGRESS step = GameController::gameProgress.tutorial;
    // After a change of step the old routine has to finish first; a later call then starts the one
    // for the new step. A step without a target gets no slide.
    if (!isAnimatingVfx && CanAnimate(step) && GetActivatedButtonAtProgress(step))
        Run(AnimateHint(step));

    InfoBoard::Instance->ShowHint(PrepareBattle::IsPreparingBattle() ? GetTutorialText(step) : "");
}

Routine Tutorial::AnimateHint(PROGRESS step)
{
    PrepareBattle::Instance->SetMainMenuTabs(PrepareBattle::IsPreparingBattle());
    // Set before the wait for the panels, so that calls of UpdateHint in the meantime do not start
    // a second routine.
    isAnimatingVfx = true;
    co_await While([] { return GameController::isCrossFadingPanels; });

    const Vec2 place = InfoBoardPos(step);
    board->SetAnchoredPosition({offScreenX, place.y});
    // Read once as the slide starts and captured by value, so a fund that changes during the slide
    // does not alter whether the notifier appears.
    const bool isInFocus = HasSufficientFund(step);
    Tweens::MoveAnchoredX(board, place.x, GameController::FadeTime()).OwnedBy(this).OnComplete([this, step, isInFocus] {
        // The maximum keeps the record from going back to an earlier step, which relies on the
        // enum listing the steps in order.
        animationStep = std::max(animationStep, step);
        if (isInFocus)
            Run(DisplayFocusNotifier(step));
    });

    // The look-up before the first pass lets the hand appear at once rather than up to ten frames
    // later.
    for (Ref<Button> target = GetActivatedButtonAtProgress(step); CanAnimate(step);) {
        // True on frames 3, 13, 23 and so on. PointAt still runs on each frame between, so the
        // hand follows a button that moves and hides when it gets covered.
        if (Time::FrameCount() % framesPerLookUp == lookUpFrame)
            target = GetActivatedButtonAtProgress(step);
        PointAt(target);
        co_await NextFrame();
    }
    PointAt({});
    board->SetAnchoredPosition(initBoardPos);
    // Clearing the flag lets UpdateHint start again, for the next step or for the same one when
    // the player comes back to the menu.
    isAnimatingVfx = false;
}

Routine Tutorial::DisplayFocusNotifier(PROGRESS step)
{
    InfoBoard::Instance->DisplayFocusNotifier(true);
    // This lasts longer than the hint's own animation: it holds on each screen but the battle, so
    // a visit to the inventory does not end it.
    co_await While([step] {
        return GameController::gameProgress.tutorial == step && GameController::gameState != GAME_STATE::Battle;
    });
    InfoBoard::Instance->DisplayFocusNotifier(false);
}

void Tutorial::PointAt(Ref<Button> target)
{
    // A target that cannot be pressed now is treated as none, which hides the hand and also
    // empties what PointedButton reports.
    pointedButton = target && CanBePressed(*target) ? target : nullptr;
    pushingHand->SetActive(static_cast<bool>(pointedButton));
    if (pointedButton)
        pushingHand->SetPosition(pointedButton->GetRect().WorldCenter());
}

Ref<Button> Tutorial::GetActivatedButtonAtProgress(PROGRESS step) const
{
    // Funds come before the step's own goal: the hand goes to a power-up that can be paid for, or
    // else to the start button.
    if (!HasSufficientFund(step)) {
        const auto affordable = AffordablePowerUp();
        return affordable ? LevelUpButton(*affordable) : GameController::startButton;
    }
    if (const auto powerUp = TaughtPowerUp(step))
        return LevelUpButton(*powerUp);
    if (const auto item = Errand(step)) {
        return GameController::gameState == GAME_STATE::CoinCenter
                   ? CoinCenterButton(*item)
                   : DefaultButton(PrepareBattle::Instance->coinCenterButton);
    }

    switch (step) {
    case FreeBonus2_0: return DialogueManager::isOpen ? buttons.buyBonus : DefaultButton(GameController::giftAdButton);
    case HelpButton7: return DialogueManager::isOpen ? nullptr : GameController::helpButton;
    case StartStageSelector8:
        // An index of 0 points to the next zone and 1 or more to the previous one, so the hand
        // changes sides once the player has moved on from 0.
        return DefaultButton(GameController::startMetaSectorIndexPlayerSelected < 1 ? buttons.nextZone
                                                                                    : buttons.previousZone);
    case Get1stMemento: return GameController::genUnivButton;
    default: return {};
    }
}

// Returns the next press of an errand, found from the shop's state on each look-up: the exit once
// the item is bought, the confirmation while a dialogue is open, the right tab if another is
// showing, and last the item's own buy button.
Ref<Button> Tutorial::CoinCenterButton(ShopItem item) const
{
    if (ShopLedger::IsPurchased(item))
        return buttons.leaveCoinCenter;
    if (DialogueManager::isOpen)
        return buttons.confirmPurchase;
    const CoinShopMenu& shop = *CoinShopMenu::Instance;
    // The entry is used without a test, so each item that Errand names must be in the catalogue.
    const ShopCategory category = ShopCatalogue::FindEntry(item)->category;
    if (shop.currentDisplayingCategory != category)
        return shop.categoryUis.at(static_cast<size_t>(category)).tabImg->Owner().Require<Button>();
    // There may be no printed row for the item; the hand then stays hidden until a later look-up
    // finds one.
    const Ref<CoinShopCatalog> row = shop.FindPrintedCatalog(item);
    return row ? row->buyButton : nullptr;
}

} // namespace outgrow
