/*
 * Works by polling: in the main menu each update compares the universe, the mode and the battle
 * count with those the text was last written for, and rebuilds the text only on a difference.
 * Resetting shownFor therefore forces a rebuild. Mode changes go through SetMode, which also
 * stores them for Start to read back. Drawing the clear times has a side effect, since it claims
 * the sender's memento once the record is beaten.
 */
#include "results/InfoBoard.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "results/ClearTimeRanking.h"
#include "results/UnivResult.h"

namespace outgrow {
namespace {

constexpr int modeCount = 3;

bool IsTutorialFinished()
{
    return GameController::gameProgress.tutorial == TutorialProgress::Finished;
}

std::string GetChallengesInfoText()
{
    std::string text;
    for (const Challenge kind : UnivResult::Instance->challenges_Univ)
        text += "  * " + UnivResult::GetInfoChallengeStr(kind) + "\n";
    return text;
}

/// A memento whose sender has been beaten is the player's own from then on.
void ClaimMemento()
{
    MementoSeed* memento = GameController::LatestMementoSeed();
    // The exchange runs only for a memento of this universe, and saving happens only when the flag
    // really changes, not at each redraw.
    if (memento && memento->seed == GameController::universeNumber_Univ && std::exchange(memento->isReceived, false))
        GameController::SaveMementoSeeds();
}

} // namespace

REGISTER_COMPONENT(InfoBoard);
REGISTER_OPERATION(InfoBoard, PressModeButton);

void InfoBoard::Awake()
{
    Instance = this;
    menuPosition = Owner().Require<Rect>().AnchoredPosition();
}

void InfoBoard::Start()
{
    const int saved = Preferences::GetInt(LEADERBOARD_TOGGLE_KEY);
    // A stored number outside 0 to 2 falls back to None instead of becoming an invalid mode.
    mode = saved >= 0 && saved < modeCount ? static_cast<MODE>(saved) : MODE::None;
}

void InfoBoard::Update()
{
    modeButton->SetActive(IsTutorialFinished());
    infoBoardLabel->Owner().SetActive(IsTutorialFinished());
    hintLabel->Owner().SetActive(!IsTutorialFinished());
    if (GameController::gameState != GAME_STATE::MainMenu || !IsTutorialFinished())
        return;
    const std::tuple subject(GameController::universeNumber_Univ, mode, GameController::stats.numberOfBattles);
    // An empty shownFor differs from every subject, so the first pass after a reset always writes.
    if (std::exchange(shownFor, subject) != subject)
        RefreshText();
}

void InfoBoard::SetMode(MODE next)
{
    mode = next;
    Preferences::SetInt(LEADERBOARD_TOGGLE_KEY, static_cast<int>(mode));
}

void InfoBoard::PressModeButton()
{
    SetMode(static_cast<MODE>((static_cast<int>(mode) + 1) % modeCount));
    AudioManager::PlaySE("randomize_10");
}

void InfoBoard::RefreshText() const
{
    UtilityTool::SetCanvasGroup(infoBrdCnvsGrp, mode != MODE::None);
    if (mode == MODE::None)
        return;

    std::string text;
    if (mode == MODE::Challenge) {
        text = GetChallengesInfoText();
    } else {
        const ClearTimeRanking ranking = ClearTimeRanking::OfCurrentUniverse();
        text = ranking.Text(infoBoardLabel->FontSize());
        if (ranking.IsSenderRecordBeaten())
            ClaimMemento();
    }
    // The board is as tall as its text, empty lines included.
    text.erase(text.find_last_not_of('\n') + 1);
    infoBoardLabel->SetText(text);
}

void InfoBoard::SetInfoBoardOnPause(bool isBattle)
{
    SetMode(MODE::Challenge);
    if (isBattle) {
        Owner().SetParent(&GameController::defaultCanvas->Owner(), Keep::LocalPose);
        Owner().SetSiblingIndex(0);
    } else {
        Owner().SetParent(&GameController::mainMenuPanel->Owner(), Keep::LocalPose);
    }
    Owner().Require<Rect>().SetAnchoredPosition(isBattle ? pausePosition : menuPosition);
    // Update leaves the text alone outside the main menu, so the paused board has to be written
    // here.
    if (IsTutorialFinished())
        RefreshText();
    // Makes the next update in the main menu write the text again.
    shownFor.reset();
}

void InfoBoard::ShowHint(const std::string& hint) const
{
    UtilityTool::SetCanvasGroup(infoBrdCnvsGrp, !hint.empty());
    hintLabel->SetText(hint);
}

void InfoBoard::DisplayFocusNotifier(bool isActive)
{
    // Ends a fade still under way, so that two never drive the same alpha.
    focusFade.Complete();
    if (isActive)
        focusNotifierCnvsG->SetAlpha(0);
    focusFade = Tweens::Fade(focusNotifierCnvsG, isActive ? 1 : 0, GameController::FadeTime());
}

} // namespace outgrow
