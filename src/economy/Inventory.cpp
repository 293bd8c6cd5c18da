/*
 * Drives the memento screen by comparing what is shown with what should be shown. Update rebuilds
 * the showcase when builtFor no longer matches the number of mementos and the run type, and
 * refreshes the texts and stars when another memento reaches the middle. Entering the screen
 * clears builtFor, which forces a rebuild; leaving it destroys the stars and stops the running
 * routines. The two tabs share one title, whose text follows from which panel is interactable.
 */
#include "economy/Inventory.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/mementos/MementoShowcase.h"
#include "economy/mementos/PerkInstruction.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "story/Tutorial.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

/// Seconds that a memento is looked at before its maker is named.
constexpr float nameDispWait = 20;
/// The name input follows the holder's line of the history, which a sender's line pushes down by this.
constexpr float historyLineHeight = 24;

std::string TotalPerksTitle()
{
    const std::string perks = LanguageManager::Get(WORD_KEY::_perk);
    if (DailyPlay::CurrentRunType() != DailyPlay::RunType::CommonFighter)
        return LanguageManager::Get(WORD_KEY::ch_Total) + " " + perks;
    return UtilityTool::GetColorConvertedString(LanguageManager::Get(WORD_KEY::dr_DailyRun) + " ALPHA " + perks,
                                                UtilityTool::strCommonBlue);
}

} // namespace

REGISTER_COMPONENT(Inventory);
REGISTER_OPERATION(Inventory, PressInspectMementoButton);
REGISTER_OPERATION(Inventory, PressTotalPerksButton);
REGISTER_OPERATION(Inventory, ToggleInputField);
REGISTER_OPERATION(Inventory, PressPostToMessengerButton);

void Inventory::Update()
{
    // Stands before the state check because the stars are seen in the main menu too.
    starView->SetAlpha(std::max(GameController::mainMenuPanel->Alpha(), GameController::inventoryPanel->Alpha()));
    if (GameController::gameState != GAME_STATE::Inventory)
        return;

    const std::pair contents(GameController::foundMementosNum, static_cast<int>(DailyPlay::CurrentRunType()));
    if (std::exchange(builtFor, contents) != contents)
        Initialize();
    if (shownIndex != showcase->CenterIndex() || rarityStars.empty()) {
        // The stars must exist before DisplayStatus sets how many of them show.
        Generate3D_UI();
        DisplayStatus();
    }
    PulseStars();
}

void Inventory::OnExitGameState_Inventory()
{
    Destroy3D_UI_IfExists();
    AnimateHand(false, {}, {}, handTweenId);
    tutorial.Stop();
    credit.Stop();
}

void Inventory::SetLatestMemento() const
{
    showcase->SetCenterIndex(GameController::LatestMementoSeedIndex());
}

void Inventory::Initialize()
{
    showcase->Build();
    // Matches no index of a memento, so Update fills in the texts and stars right after the
    // rebuild.
    shownIndex = -1;
    totalPerksLabel->SetText(GetTotalPerksText());
    nameInputField->Owner().SetActive(false);
    nameInputField->SetText(GameController::myNameString);
    ShowPanel(false);
}

void Inventory::DisplayStatus()
{
    // Noted first, so that Update does not come back here in each frame for the same memento.
    shownIndex = showcase->CenterIndex();
    const Memento& memento = showcase->Center();
    const bool isEmpty = memento.mmntSd.IsBlank();
    const Color color = UtilityTool::GetRarityColor(memento.myRarity);

    ShowTitle();
    for (const Ref<Graphic>& light : rarityLights)
        light->SetColor(color.WithAlpha(light->Alpha()));
    // One star more than the number is shown, so -1 gives none for an empty place, while a rarity
    // of 0 gives one.
    SetRarityStarsInOrder(isEmpty ? static_cast<Rarity>(-1) : memento.myRarity, GAME_STATE::Inventory);
    mementoNameLabel->SetText(UtilityTool::GetColorConvertedString(memento.myName, "#" + color.ToHex()));
    PerkInstruction::Instance->Print(memento, mementoDescLabels);
    mementoHistoryLabel->SetText(isEmpty ? "" : GetHistoryText(memento.mmntSd, mementoHistoryLabel->FontSize()));
    ShowNameInput(memento.mmntSd);
    ShowShareButton();

    // The wait begins anew for each memento; a routine left running would reveal the new maker's
    // name too early.
    credit.Stop();
    creatorNameLabel->SetAlpha(0);
    if (isEmpty)
        return;
    creatorNameLabel->SetText("voxelated by <i>" + memento.myCreator + "</i>");
    credit = Run(RevealCredit());
    // This method runs again whenever the middle changes or the name is saved, so a tutorial under
    // way must not be started twice.
    if (!GameController::gameProgress.hasDisplayedPerkInstruction && !tutorial.IsRunning())
        tutorial = Run(Tutorial::Instance->TutorialMemento());
}

Routine Inventory::RevealCredit() const
{
    co_await Seconds(nameDispWait);
    const float duration = GameController::FadeTime();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        creatorNameLabel->SetAlpha(elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends before it reaches full alpha. With a fade time of 0 it does not run at all,
    // and this line shows the name at once.
    creatorNameLabel->SetAlpha(1);
}

void Inventory::PressInspectMementoButton() const
{
    ShowPanel(false);
    ShowShareButton();
}

void Inventory::PressTotalPerksButton() const
{
    ShowPanel(true);
    ShowShareButton();
}

void Inventory::ShowPanel(bool isTotal) const
{
    UtilityTool::SetCanvasGroup(mementoPanel, !isTotal);
    UtilityTool::SetCanvasGroup(totalPerksPanel, isTotal);
    InspectorButton->GetImage().SetColor(isTotal ? closedTabColor : openTabColor);
    TotalPerkButton->GetImage().SetColor(isTotal ? openTabColor : closedTabColor);
    // Comes after the panels are switched, because ShowTitle reads which one is interactable.
    ShowTitle();
}

void Inventory::ShowTitle() const
{
    titleLabel->SetText(
        totalPerksPanel->IsInteractable()
            ? TotalPerksTitle()
            : fmt::format("[{}] #{}", LanguageManager::Get(WORD_KEY::_Memento), showcase->CenterIndex()));
}

void Inventory::ShowNameInput(const MementoSeed& record) const
{
    // The name can be edited where the player counts as the holder: on mementos that were not
    // received, and on seed 0. MementoModel::GetHolderNameFrom uses the same rule, so the two must
    // change together.
    UtilityTool::SetCanvasGroup(nameInputCnvsGrp, !record.IsBlank() && (!record.isReceived || record.seed == 0));
    nameInputCnvsGrp->Owner().Require<Rect>().SetAnchoredY(HasSenderLine(record) ? -historyLineHeight : 0);
}

void Inventory::ToggleInputField()
{
    Object& field = nameInputField->Owner();
    field.SetActive(!field.IsActiveSelf());
    if (field.IsActiveSelf()) {
        // The field was toggled above, so this branch is the opening. Closing it with an empty
        // text keeps the former name.
        nameInputField->BeginEditing();
    } else if (!nameInputField->Text().empty()) {
        GameController::SetMyNameString(nameInputField->Text());
        DisplayStatus();
        AudioManager::PlaySE("bgm_coinin_2");
    }
}

} // namespace outgrow
