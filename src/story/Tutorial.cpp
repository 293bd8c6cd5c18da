/*
 * Leads a new player through a saved sequence of steps and reveals buttons as it advances. Outside
 * pauses, Update checks whether the current step has been passed, moves on by at most one step,
 * then redraws the buttons and the hint. The comparisons in DrawButtons and the increment in
 * Advance both rely on the declared order of TutorialProgress. Once the sequence is finished,
 * buttons are redrawn only when something they depend on has changed.
 */
#include "story/Tutorial.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "results/InfoBoard.h"
#include "services/AdManager.h"
#include "services/QelAnalytic.h"
#include "story/CoverScreen.h"
#include "story/HelpManager.h"
#include "story/pushMeManager.h"

namespace outgrow {

REGISTER_COMPONENT(Tutorial);

namespace {

using enum TutorialProgress;

constexpr int praiseVoiceCount = 3;
constexpr std::array praisedSteps{TimeButton0,     ShotPowButton1, SizeButton2, WeaponG3,           OpenShop4,
                                  SkillAvailable5, Achievement6,   HelpButton7, StartStageSelector8};

// The step that teaches each power-up, in the order of the power-up types. TaughtPowerUp searches
// it backwards, from step to type.
constexpr PerPowerUp<TutorialProgress> powerUpLessons{{SizeButton2, ShotPowButton1, WeaponG3, TimeButton0}};

constexpr int harpoonStock = 1;
/// The first universe's last zone.
constexpr int lastBossZone = 1;

bool IsOnHold()
{
    return GameController::battleSubstate != BATTLE_SUBSTATE::None || GameController::isWarmingUpApp ||
           CoverScreen::Instance->IsShowing() || DemoBattle::IsPlaying();
}

bool HasHarpoon()
{
    return GameController::gameProgress.busterWeaponStocks[harpoonStock] > 0;
}

/// The step that opens the bonus funds must always find some.
void StockBonusFunds()
{
    if (GameController::giftTimer->CurrentPermissions(GiftName::GiftAd) <= 0)
        GameController::giftTimer->SetPermissionNum(GiftName::GiftAd, 1);
}

} // namespace

bool Tutorial::IsinTutorial()
{
    // Goes by the mementos found and not by the saved step, so it can differ from whether the
    // sequence is Finished.
    return GameController::foundMementosNum <= 0;
}

TutorialProgress Tutorial::CurrentAnimationVfx() const
{
    // The power-up buttons follow animationStep, which may differ from the saved step. Once the
    // tutorial is finished it no longer counts.
    return GameController::gameProgress.tutorial == Finished ? Finished : animationStep;
}

std::optional<POW_TYPE> Tutorial::TaughtPowerUp(PROGRESS step)
{
    for (const POW_TYPE type : allPowTypes) {
        if (powerUpLessons[type] == step)
            return type;
    }
    return {};
}

std::optional<ShopItem> Tutorial::Errand(PROGRESS step)
{
    // The item whose purchase completes a step. HasPassed also waits for the main menu.
    switch (step) {
    case OpenShop4: return ShopItem::FriendWeapon_Msec0_HandGun;
    case SkillAvailable5: return ShopItem::OnceInUniv_Skill_HellFire;
    case Achievement6: return ShopItem::Achieve004_PurchaseItem;
    default: return {};
    }
}

std::optional<POW_TYPE> Tutorial::AffordablePowerUp()
{
    for (const POW_TYPE type : allPowTypes) {
        // Power-ups still at level 0 are left out, as buying their first level is a lesson of its
        // own.
        if (const PowerUP& power = GameController::myPow_Unv[type]; power.level > 0 && power.CanBuy())
            return type;
    }
    return {};
}

void Tutorial::Start()
{
    animationStep = GameController::gameProgress.tutorial;
    DrawButtons(animationStep);
    // The baseline for IsNextBattle, taken again at every advance.
    currentBattleNum = GameController::stats.numberOfBattles;
    board = InfoBoard::Instance->Owner().Require<Rect>();
    initBoardPos = board->AnchoredPosition();
}

void Tutorial::Update()
{
    if (IsOnHold())
        return;
    // A reference, so that after Advance the calls below already see the new step.
    const PROGRESS& step = GameController::gameProgress.tutorial;
    if (step == Finished) {
        const std::tuple subject(GameController::universeNumber_Univ, GameController::foundMementosNum, HasHarpoon());
        // Stores the new values and compares them with the old ones in one go, so the buttons are
        // redrawn once per change and not in every update.
        if (std::exchange(drawnFor, subject) != subject)
            DrawButtons(Finished);
        return;
    }
    if (step == FreeBonus2_0)
        StockBonusFunds();
    if (HasPassed(step))
        Advance();
    DrawButtons(step);
    UpdateHint();
}

bool Tutorial::IsNextBattle() const
{
    return GameController::stats.numberOfBattles != currentBattleNum;
}

bool Tutorial::HasPassed(PROGRESS step) const
{
    // Power-up lessons and errands are settled by these two lookups, so the switch below lists
    // only the other steps.
    if (const auto powerUp = TaughtPowerUp(step))
        return GameController::myPow_Unv[*powerUp].level > 0;
    if (const auto item = Errand(step))
        return ShopLedger::IsPurchased(*item) && GameController::gameState == GAME_STATE::MainMenu;

    switch (step) {
    case LvUpped0:
    case LvUpped1:
    // Passed once no power-up already begun can be afforded, or once another battle has been
    // counted, so that a player who prefers to save coins is not held up.
    case LvUpped2: return !AffordablePowerUp() || IsNextBattle();
    case FreeBonus2_0: return GameController::stats.bonusFundOpened > 0;
    case LvUpped3: return IsNextBattle();
    case HelpButton7: return HelpManager::isHelpMode;
    // Help mode must be off again and no power-up level left to buy.
    case PressedHelpButton7: return !HelpManager::isHelpMode && !GameController::CanPurchaseAnyPowupLevel();
    case WaitStage1Clear8: return GameController::HighestMetaSectorIndex_Univ() > 0;
    case StartStageSelector8: return GameController::gameProgress.isMetasectorSelectorUsed;
    case MeetLastBoss9: return GameController::univProgress.isBossAppearedOnce[lastBossZone];
    case WaitFinishing: return GameController::IsUniverseCleared();
    case Get1stMemento: return GameController::gameState == GAME_STATE::GenUniverse;
    // Any step without a condition passes at the first check, one step per update.
    default: return true;
    }
}

void Tutorial::Advance()
{
    PROGRESS& step = GameController::gameProgress.tutorial;
    // Judged before the step changes, because the praise is for the step just completed.
    const bool isPraised = std::ranges::count(praisedSteps, step) > 0;
    const int next = static_cast<int>(step) + 1;
    step = static_cast<PROGRESS>(next);
    // Battles are counted from here for the new step. Without this, an earlier battle would pass
    // the next step that waits for one.
    currentBattleNum = GameController::stats.numberOfBattles;

    if (isPraised)
        AudioManager::PlaySE(AudioManager::praiseVoiceNames.at(next % praiseVoiceCount));
    GameController::SaveGameProgress();
    // From here on, step is the new one, which is what gets reported and compared.
    QelAnalytic::Tutorial(NameOf(step), currentBattleNum);
    if (step == WaitStage1Clear8 || step == MeetLastBoss9)
        pushMeManager::Instance->StartNotification(PrepareBattle::Instance->itemButtonTab->Owner());
}

void Tutorial::DrawButtons(PROGRESS current) const
{
    // Compared with the animation's step, while the buttons below go by the step passed in.
    for (const POW_TYPE type : allPowTypes)
        GameController::pUpObj[type].cnvsGrp->Owner().SetActive(CurrentAnimationVfx() >= powerUpLessons[type]);
    GameController::giftAdButton->Owner().SetActive(current >= FreeBonus2_0);
    GameController::helpButton->Owner().SetActive(current >= HelpButton7);

    const bool hasShop = current >= OpenShop4;
    const PrepareBattle& preparation = *PrepareBattle::Instance;
    GameController::coinCenterButton->Owner().SetActive(hasShop);
    GameController::shipSettingButtonGo->SetActive(hasShop);
    preparation.coinCenterButton->Owner().SetActive(hasShop);
    preparation.itemButtonTab->Owner().SetActive(hasShop);
    UtilityTool::SetCanvasGroup(preparation.allPowButtonCnvsGrp, hasShop);

    // These depend on the mementos alone, whatever the current step is.
    const bool hasMemento = !IsinTutorial();
    GameController::genUnivButton->Owner().SetActive(hasMemento);
    GameController::inventoryButton->Owner().SetActive(hasMemento);
    UtilityTool::SetCanvasGroup(GameController::leaderBdButton, hasMemento);

    AdManager::Instance->intrsttlAdButton->Owner().SetActive(GameController::stats.portalsEntered > 0);
    buttons.busterWeapon->SetActive(HasHarpoon());
}

} // namespace outgrow
