#pragma once

#include "game/GameStates.h"
#include "universe/Balance.h"

namespace outgrow {

/// Where the game is between its menus and its battles, and the two clocks that everything follows: the music's beat
/// and the time scale.
struct FlowState {
    using GAME_STATE = outgrow::GAME_STATE;
    using BATTLE_SUBSTATE = outgrow::BATTLE_SUBSTATE;
    using MAINMENU_SUBSTATE = outgrow::MAINMENU_SUBSTATE;

    /// Only the controller writes these two.
    static inline GAME_STATE gameState = GAME_STATE::MainMenu;
    static inline BATTLE_SUBSTATE battleSubstate = BATTLE_SUBSTATE::None;
    static inline MAINMENU_SUBSTATE mainmenuSubstate = MAINMENU_SUBSTATE::None;

    /// The warm-up pass is running: an uncounted battle of one frame, which builds the scenery behind the cover.
    static inline bool isWarmingUpApp = true;
    /// That pass follows a new universe, and not the launch.
    static inline bool isJustAfterUniverseGen = false;
    static inline bool isFirsttimeAfterWarmingUp = false;
    /// Asks the main menu for a warm-up pass.
    static inline bool isFirstTimeAfterUniverseGenerated = false;
    /// Asks the main menu to show the new memento.
    static inline bool isFirstTimeAfterGoalReward = false;
    /// Set from a start request until its battle has ended.
    static inline bool isStartPressed = false;
    static inline bool isCrossFadingPanels = false;
    static inline bool shouldDisableMainMenu = false;
    static inline bool isGiftArrivalNotified = false;

    /// Seconds in the main menu since the last touch.
    static inline float idleTimeInMainMenu = 0;
    static constexpr float idleDuration = 30;
    /// The zone in which an advertisement was last suggested.
    static inline int currentPushAdMsecIndex = -1;

    static inline SystemLanguage systemLanguage = SystemLanguage::English;

    static inline float bgmBPM = Balance::BPM;
    /// The game's unit of time, in seconds: two beats of the current music. Durations ending in `FT` count in these.
    static float FadeTime() { return 120 / bgmBPM; }
    /// The scaled seconds that last one fade time of real time.
    static float UnscaledFadeTime() { return FadeTime() * Time::Scale(); }
    static float ChangingSectorTime() { return 2 * FadeTime(); }

    /// The scale to which a reset returns.
    static constexpr float CurrentTimeScale = 1;
    /// A request holds until a reset, or until another of at least its priority.
    static void SetTimeScale(float value, int priority = 1);
    static void ResetTimeScale();

private:
    static inline int timeScalePriority = 0;
};

} // namespace outgrow
