#pragma once

#include "core/Engine.h"
#include "engine/device/services/SavedGames.h"

namespace outgrow {

/// Backs the game up to the player's account, and restores it from there. Whichever of the two has been played for
/// longer is offered as the one to keep. A backup that cannot be restored is set aside, and a new one offered in its
/// place. The main menu is locked while an answer from the service is awaited.
class CloudManager : public Behaviour {
    COMPONENT(CloudManager, Behaviour)

    static constexpr auto saveFileName = "qel_gpg_cloud_save";
    static inline Ref<CloudManager> Instance;

    /// The saved game that was opened last.
    SavedGame openedSavedGame;
    /// The backup that this cycle found could not be read, and has been set aside.
    bool hasSetAsideBackup = false;

    void Awake() override { Instance = this; }

    void PressCloudSyncButton();
    // The dialog calls these when the player agrees.
    void SaveToCloud() { OpenSavedGame(true); }
    void LoadSavedGameData();

private:
    Routine LeaveSettingsAndCompare();
    void OpenSavedGame(bool isToSave);
    void OnSavedGameOpened(std::optional<SavedGame> game);
    void OnComparedPayloadRead(std::optional<std::string> payload);
    void SetAsideDamagedBackup();
    void OnDamagedBackupSetAside(bool isSuccess);
    void Compare() const;
    void Commit();
    void OnSavedGameWritten(bool isSuccess);
    void OnSavedGameDataRead(std::optional<std::string> payload);
    void RestartGame();

    /// The reply for a request. `handler` runs once: with the answer, or with a failure if that takes too long.
    template <class Answer>
    std::function<void(Answer)> Await(void (CloudManager::*handler)(Answer));

    bool isSaving = false;
    /// Goes up as each request ends, which makes a later answer to it stale.
    int requestNumber = 0;
};

} // namespace outgrow
