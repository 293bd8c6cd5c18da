#pragma once

#include "economy/GiftTimer.h"
#include "universe/portal/CarryOverSlots.h"
#include "universe/portal/PortalSearch.h"

namespace outgrow {

class CarryOverDisplay;
class GiftChests;
class WarpEffect;

/// The portal screen, and the one place where a universe number becomes the running universe. It stays active while
/// its panel is closed.
class GenerateUniverse : public Behaviour, public CarryOverSlots, public PortalSearch {
    COMPONENT(GenerateUniverse, Behaviour, chests, carryOverDisplay, warpEffect, menu, titleLabel, captionLabel,
              randomTab, dailyTab, portalNotifier, isGeneratingNewUniverse)

    // Generation (GenerateUniverse.cpp)

    /// The timed stock whose permission has paid for a portal, if any.
    using SpentStock = std::optional<GiftTimer::GIFT_NAME>;

    /// From the choice of a universe until its effect has ended, or the player has thought better of it.
    bool isGeneratingNewUniverse = false;

    /// Asks before an unfinished universe is left, shows its result, and then generates universe `seed`.
    void GenerateAfterResult(int seed, SpentStock myTimer = {}) { Run(LeaveUniverse(seed, myTimer)); }
    /// The dialog's answer.
    void ConfirmToLeaveUniverse(bool isYes) { confirmToLeave = isYes ? CONFIRM_LEAVE::Yes : CONFIRM_LEAVE::Cancel; }
    /// The portal screen must be open; the effect closes it.
    void GenerateNewUniverse(int seed);

    // The screen (GenerateUniverseScreen.cpp)

    void PressGenRandom(PORTAL_TYPE portal);
    void GenerateDailyRunUniv(DailyPlay::RunType runType);

    void Awake() override;
    void Start() override { LoadCarryingData(); }
    void Update() override;

private:
    enum class CONFIRM_LEAVE { None, Yes, Cancel };

    Routine LeaveUniverse(int seed, SpentStock myTimer);
    void DoCancel(SpentStock myTimer);
    void BuildUpNewUniverseAfterGeneration();
    Routine WarpToMainMenu(int seed);

    void UpdateScreen();
    void ShowFirstTimeHints();
    /// Draws the eye to the tab's first button.
    void PointAt(const Object& tab);
    void EndTutorial() { Destroy(std::exchange(notifier, {})); }

    Ref<GiftChests> chests;
    Ref<CarryOverDisplay> carryOverDisplay;
    Ref<WarpEffect> warpEffect;
    /// All that gives way to the effect.
    Ref<CanvasGroup> menu;
    Ref<Label> titleLabel, captionLabel;
    Ref<Object> randomTab, dailyTab;
    /// The template of `notifier`.
    Ref<Object> portalNotifier;

    Ref<Object> notifier;
    /// The screen has been set up for this visit.
    bool hasInitialized = false;
    CONFIRM_LEAVE confirmToLeave = CONFIRM_LEAVE::None;
};

} // namespace outgrow
