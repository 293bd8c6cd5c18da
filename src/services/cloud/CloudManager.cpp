/*
 * Runs cloud backup as a chain of requests, where the handler of one answer sends the next. The
 * sync button leads to an opening pass that compares played times and asks the player what to do.
 * Agreeing to save opens the saved game again and commits the running progress; agreeing to load
 * reads the backup found by the comparison, restores it and quits. The passes share
 * openedSavedGame and isSaving, so a load relies on a comparison having come first. Await wraps
 * the handlers with the menu lock and the time limit.
 */
#include "services/cloud/CloudManager.h"

#include "audio/AudioManager.h"
#include "engine/device/services/Services.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "services/SettingMenu.h"
#include "services/cloud/CloudData.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(CloudManager);
REGISTER_OPERATION(CloudManager, PressCloudSyncButton);

namespace {

constexpr float patienceSeconds = 15;
constexpr float secondsBeforeQuit = 3;

void ShowBackupResult(WORD_KEY result)
{
    Caption::Instance->Display(LanguageManager::Get(WORD_KEY::dg_ask_cloud_BackUp) + "\n\n" +
                               LanguageManager::Get(result));
}

void UnlockMainMenu()
{
    GameController::shouldDisableMainMenu = false;
    // A cross-fade opens the menu to touches itself, when it ends.
    GameController::mainMenuPanel->SetInteractable(!GameController::isCrossFadingPanels);
}

} // namespace

// The first call of the reply wins: it raises requestNumber, so the timer or a late answer then
// finds another number and does nothing. The captured Ref turns the reply into a no-op once the
// component is gone. Example: a request made at number 4 is answered after 2 seconds and the
// number becomes 5; the timer's call at 15 seconds still carries 4 and returns.
template <class Answer>
std::function<void(Answer)> CloudManager::Await(void (CloudManager::*handler)(Answer))
{
    const auto reply = [self = Ref<CloudManager>(this), number = requestNumber, handler](Answer answer) {
        if (!self || self->requestNumber != number)
            return;
        // The number goes up and the menu opens before the handler runs, because the handler may
        // send the next request or call RestartGame. Done afterwards, the first would make that
        // next request stale, and the second would undo its menu lock.
        ++self->requestNumber;
        UnlockMainMenu();
        self->Guarded([&] { std::invoke(handler, *self, std::move(answer)); });
    };
    GameController::SetMainMenuDisabled();
    // The empty answer is nullopt or false, which the handlers treat as failure. It is timed on
    // real time, since a question can hold the game's clock still.
    Tweens::After(this, patienceSeconds, [reply] { reply({}); }).OnRealTime();
    return reply;
}

void CloudManager::PressCloudSyncButton()
{
    if (DailyPlay::IsCompetition()) {
        Caption::Instance->Display("EXIT DAILYRUN UNIVERSE BEFORE BACKUP");
        AudioManager::PlaySE("se_te");
        return;
    }
    Run(LeaveSettingsAndCompare());
}

Routine CloudManager::LeaveSettingsAndCompare()
{
    SettingMenu::Instance->PressBackButton();
    // The question stops time, and with it any fade that is still running.
    co_await While([] { return GameController::isCrossFadingPanels; });
    OpenSavedGame(false);
}

void CloudManager::OpenSavedGame(bool isToSave)
{
    if (!Device::Current().IsInternetReachable())
        return Caption::Instance->ErrorMessage(ERROR_MES::NoInternetConnection, GAME_STATE::MainMenu);
    if (!Services::Current().GetAccount().IsSignedIn())
        return Caption::Instance->ErrorMessage(ERROR_MES::NoAuthGameService, GAME_STATE::MainMenu);

    isSaving = isToSave;
    // A comparison starts a new cycle and clears the mark; the save that follows belongs to the
    // same cycle and keeps it.
    if (!isToSave)
        hasSetAsideBackup = false;
    // Await is evaluated before Open is called, so the menu is locked and the timer set even if
    // the answer comes back within the call.
    Services::Current().GetSavedGames().Open(saveFileName, Await(&CloudManager::OnSavedGameOpened));
}

void CloudManager::OnSavedGameOpened(std::optional<SavedGame> game)
{
    if (!game)
        return ShowBackupResult(WORD_KEY::_result_Failure);
    openedSavedGame = std::move(*game);
    hasSetAsideBackup = hasSetAsideBackup || openedSavedGame.hadDamagedCopy;
    if (isSaving)
        Commit();
    else if (openedSavedGame.description.empty())
        Compare();
    else
        // Only a backup that can be restored is worth comparing: a damaged one would block every later backup.
        Services::Current().GetSavedGames().Read(openedSavedGame, Await(&CloudManager::OnComparedPayloadRead));
}

void CloudManager::OnComparedPayloadRead(std::optional<std::string> payload)
{
    if (!payload)
        return ShowBackupResult(WORD_KEY::_result_Failure);
    if (!CloudData::Unpack(*payload))
        return SetAsideDamagedBackup();
    Compare();
}

void CloudManager::SetAsideDamagedBackup()
{
    Services::Current().GetSavedGames().SetAside(openedSavedGame, Await(&CloudManager::OnDamagedBackupSetAside));
}

void CloudManager::OnDamagedBackupSetAside(bool isSuccess)
{
    if (!isSuccess)
        return ShowBackupResult(WORD_KEY::_result_Failure);
    hasSetAsideBackup = true;
    // Keeping just the name leaves the description empty, which is how this class recognises that
    // there is no backup yet.
    openedSavedGame = {openedSavedGame.name};
    DialogueManager::Instance->StartAsking(DialogueManager::QUESTION::Cloud_SaveFirsttime);
}

void CloudManager::Compare() const
{
    using enum DialogueManager::QUESTION;
    // Take 3600.0004 seconds there and 3600 here: both come to 3600.000, so the backup counts as
    // up to date. With 3700 there the player is asked about loading, with 3500 about overwriting.
    const TimeSpan there = CloudData::WholeMilliseconds(openedSavedGame.playedTime.TotalSeconds());
    const TimeSpan here = CloudData::WholeMilliseconds(GameController::statTotalBattleTime.TotalSeconds());

    if (openedSavedGame.description.empty())
        DialogueManager::Instance->StartAsking(Cloud_SaveFirsttime);
    else if (there == here)
        Caption::Instance->Display(LanguageManager::Get(WORD_KEY::dg_ask_cloud_LatestBackup));
    else
        DialogueManager::Instance->StartAsking(there > here ? Cloud_LoadConfirmation : Cloud_SaveOverwrite);
}

void CloudManager::Commit()
{
    SavedGame update = openedSavedGame;
    update.playedTime = GameController::statTotalBattleTime;
    // The text also marks the backup as present: with an empty description the next comparison
    // would ask the first-time question.
    update.description = "SAVED AT:" + DateTime::LocalNow().ToShortDate();
    Services::Current().GetSavedGames().Commit(update, CloudData::Pack(CloudData::Bundle::Build()),
                                               Await(&CloudManager::OnSavedGameWritten));
}

void CloudManager::OnSavedGameWritten(bool isSuccess)
{
    if (isSuccess) {
        // Counted once the write has succeeded, so the backup itself holds the number from before
        // it.
        GameController::gameProgress.cloudSaveNum = SaturatedSum(GameController::gameProgress.cloudSaveNum, 1);
        GameController::SaveGameProgress();
    }
    ShowBackupResult(isSuccess ? WORD_KEY::_result_Success : WORD_KEY::_result_Failure);
}

void CloudManager::LoadSavedGameData()
{
    Services::Current().GetSavedGames().Read(openedSavedGame, Await(&CloudManager::OnSavedGameDataRead));
}

void CloudManager::OnSavedGameDataRead(std::optional<std::string> payload)
{
    if (!payload || payload->empty())
        return Caption::Instance->Display("LOAD\n\n" + LanguageManager::Get(WORD_KEY::_result_Failure));
    const std::optional<CloudData::Bundle> bundle = CloudData::Unpack(*payload);
    if (!bundle) {
        Caption::Instance->Erase(0);
        return SetAsideDamagedBackup();
    }

    // Reached after Unpack has accepted the whole text, so an unreadable backup leaves the running
    // progress untouched.
    bundle->Restore();
    RestartGame();
}

void CloudManager::RestartGame()
{
    // The lock is taken again because the reply has already opened the menu. It keeps the player
    // out for the seconds before the game quits, while the screens still show the old progress.
    GameController::SetMainMenuDisabled();
    Caption::Instance->Display(LanguageManager::Get(WORD_KEY::dg_ask_cloud_Restart));
    Caption::Instance->AddSystemMesssage("[SHUT DOWN APP]");
    Tweens::After(this, secondsBeforeQuit, [] { Device::Current().Quit(); }).OnRealTime();
}

} // namespace outgrow
