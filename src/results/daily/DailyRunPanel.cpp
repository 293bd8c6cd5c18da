/*
 * Shows the daily runs while a universe is being chosen. Update redraws everything from
 * DailyPlay's present state at intervals, so a change elsewhere appears without any notice to the
 * panel. InvitationOf is the centre of it: its answer decides whether a run's button can be
 * pressed, what the label says and whether the title is greyed.
 */
#include "results/daily/DailyRunPanel.h"

#include "core/UtilityTool.h"
#include "economy/shop/SaleRules.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "results/LeaderboardManager.h"
#include "story/Caption.h"
#include "story/help/HelpMessage.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

#include <ranges>

namespace outgrow {
namespace {

using enum DailyRunState;

constexpr int framesBetweenRefreshes = 10;
constexpr float greyedAlpha = 0.5f;

bool CanChooseRun()
{
    // A run can be chosen before any has been started, or after the result of the last one has
    // been confirmed.
    return DailyPlay::CurrentState() == WaitingNewRun1 || DailyPlay::CurrentState() == AfterSelectedRunResultConfirmed5;
}

/// What a press on the run's button is for, if it may be pressed.
std::optional<WORD_KEY> InvitationOf(DailyRunType runType)
{
    // Comes before the test of the state, so a locked or already entered run stays closed even
    // when a choice is open.
    if (!DailyPlay::IsUnlocked(runType) || DailyPlay::HasTriedEntry(runType))
        return {};
    if (CanChooseRun())
        return WORD_KEY::dr_ready;
    // While another run is current, this one has to wait.
    if (runType != DailyPlay::CurrentRunType())
        return {};
    if (DailyPlay::CurrentState() == SelectedRunOnGo3)
        return WORD_KEY::dr_onGoing;
    // Follows the same rule as the confirm button of UnivResult: entry is offered only to an
    // authenticated player.
    return LeaderboardManager::IsAuthed() ? WORD_KEY::dr_entry : WORD_KEY::ch_Confirm;
}

void SetTab(CanvasGroup& tab, bool isOn)
{
    tab.SetInteractable(isOn);
    tab.SetAlpha(isOn ? 1 : greyedAlpha);
}

} // namespace

REGISTER_COMPONENT(DailyRunPanel);
REGISTER_OPERATION(DailyRunPanel, DailyRunInfo);

void DailyRunPanel::Update()
{
    // Nothing is redrawn outside GenUniverse, and there only on every tenth frame.
    if (GameController::gameState != GAME_STATE::GenUniverse || Time::FrameCount() % framesBetweenRefreshes != 0)
        return;
    UpdateTabs();
    for (const DailyRunUi& ui : dailyRunUis)
        UpdateButton(ui);
    leftTimeUntilExpireLabel->SetText(TimeLeftText());
}

void DailyRunPanel::UpdateTabs() const
{
    // With a run on the go, the daily tab stays open while the other two are greyed, since
    // CanChooseRun is false.
    SetTab(*dailyTabCnvsGrp, DailyPlay::CurrentState() != GeneratingUnivForSelectedRun2);
    SetTab(*randamTabCnvsGrp, CanChooseRun());
    SetTab(*giftTabCnvsGrp, CanChooseRun());
}

void DailyRunPanel::UpdateButton(const DailyRunUi& ui)
{
    const bool isActive = DailyPlay::IsUnlocked(ui.type);
    const std::optional<WORD_KEY> invitation = InvitationOf(ui.type);
    ui.button->SetInteractable(invitation.has_value());
    ui.infoButton->SetActive(isActive);
    ui.lock->SetActive(!isActive);
    ui.titleLabel->SetText(DailyRunName(ui.type, isActive));
    // A locked run keeps its title at full strength, because the title then tells what is needed
    // to unlock it. Only an unlocked run that can't be pressed is greyed.
    ui.titleLabel->SetColor(ui.titleLabel->GetColor().WithAlpha(isActive && !invitation ? greyedAlpha : 1));

    const bool isFinished = isActive && DailyPlay::HasTriedEntry(ui.type);
    // InvitationOf gives nothing for an entered run, so the finished text has to be chosen here.
    const std::optional<WORD_KEY> status = isFinished ? WORD_KEY::dr_finished : invitation;
    ui.dateLabel->SetText(status ? LanguageManager::Get(*status) : "");
    ui.dateLabel->SetColor(isFinished ? UtilityTool::calmSkyBlue : UtilityTool::bestRecordGreen);
}

std::string DailyRunPanel::TimeLeftText() const
{
    auto openRuns = dailyRunUis | std::views::transform(&DailyRunUi::type) | std::views::filter(DailyPlay::IsUnlocked);
    // With no run unlocked there is nothing to count down to. It also keeps all_of below from
    // being true of an empty list.
    if (openRuns.empty())
        return {};
    const auto seconds = static_cast<float>(DailyPlay::data.currentRun.LeftSec_currentRun());
    std::string time = FormatNumber::GetUnitizedTimeText(seconds, *leftTimeUntilExpireLabel);
    // Once every unlocked run has been entered, the same time is shown as the wait for the next
    // date.
    if (!std::ranges::all_of(openRuns, DailyPlay::HasTriedEntry))
        return time;
    return fmt::format("<size=15>{} :\n</size>{}", LanguageManager::Get(WORD_KEY::dr_DR_nextDate), time);
}

std::string DailyRunPanel::DailyRunName(DailyRunType runType, bool isActive)
{
    if (isActive)
        return runType == DailyRunType::CommonFighter ? "ALPHA.01" : "BETA.01";
    // A locked run shows its requirement in place of a name: the rarity as stars, and the number
    // of mementos.
    const auto [rarityIndex, mementos] = DailyPlay::RequirementOf(runType);
    return fmt::format("GET {}\n<color=cyan>x{}</color>", SaleRules::GetRarityStarString(rarityIndex), mementos);
}

void DailyRunPanel::DailyRunInfo(DailyRunType runType)
{
    using enum HelpMessage::MESSAGE_TYPE;
    const bool isCommon = runType == DailyRunType::CommonFighter;
    Caption::Instance->Display(HelpMessage::MessageString(isCommon ? ButtonDailyRun_Common : ButtonDailyRun_YourOwn));
}

} // namespace outgrow
