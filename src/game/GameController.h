#pragma once

#include "game/controller/ControllerConcerns.h"

namespace outgrow {

/// The centre of the game: it wakes first, holds the state that everything else reads, and takes the player from the
/// menu to a battle and back. There is one, so its state and operations are all class-level; this class adds what
/// happens at launch and in every frame.
class GameController : public ControllerConcerns {
    COMPONENT(GameController, ControllerConcerns)

    static constexpr int executionOrder = -1000;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void HideUntilWarmedUp();
    void MeasureIdleTimeInMainMenu();
    void UpdateInBattle();
    void UpdateInMainMenu();
    void JoyStickControl();
    void StartDemoBattle();
    void ShowDuePrompt();
};

} // namespace outgrow
