#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The small board of the main menu and the pause screen. It shows the universe's challenges or its clear times; until
/// the tutorial is over, that writes its hints here instead.
class InfoBoard : public Behaviour {
    COMPONENT(InfoBoard, Behaviour, mode, infoBoardLabel, hintLabel, infoBrdCnvsGrp, focusNotifierCnvsG, modeButton,
              pausePosition)

    NAMED_MEMBER_ENUM(MODE, None, Challenge, LeaderBoard);

    static constexpr auto LEADERBOARD_TOGGLE_KEY = "leaderboardToggle";

    static inline Ref<InfoBoard> Instance;

    MODE mode = MODE::None;
    /// One shows at a time.
    Ref<Label> infoBoardLabel, hintLabel;
    Ref<CanvasGroup> infoBrdCnvsGrp;

    /// Also saves it.
    void SetMode(MODE next);
    void PressModeButton();
    void OnPrepareBattle() { SetMode(MODE::Challenge); }
    void OnExitBattle() { SetMode(MODE::None); }
    /// Moves the board over the paused battle, or back to the menu.
    void SetInfoBoardOnPause(bool isBattle);
    /// Without a hint, the board is hidden.
    void ShowHint(const std::string& hint) const;
    /// Fades in or out the frame that draws the eye to a hint.
    void DisplayFocusNotifier(bool isActive);
    void ApplyCurrentLanguage() { shownFor.reset(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RefreshText() const;

    Ref<CanvasGroup> focusNotifierCnvsG;
    Ref<Object> modeButton;
    Vec2 pausePosition{0};

    Vec2 menuPosition{0};
    /// The universe, the mode and the count of battles that the text was written for.
    std::optional<std::tuple<int, MODE, int>> shownFor;
    Tween focusFade;
};

} // namespace outgrow
