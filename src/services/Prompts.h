#pragma once

#include "game/controller/ControllerState.h"
#include "story/DialogType.h"

namespace outgrow {

/// The controller's rules for when to offer the player an advertisement, the instructions, notifications or a review.
class Prompts : public ControllerState {
public:
    /// The player has nothing to buy, and bonus funds could be had.
    static bool CanNotifyAd();
    /// The video that was promised for a continue is due.
    static bool ShouldShowContinueAd();
    static bool ShouldPushAd_SlowProgress();
    static bool ShouldPushAd_Idle();
    static bool ShouldShowGameInstruction();
    static bool ShouldRequestNotification();
    static bool ShouldRequestReview();

    // Each of these two is asked once only.
    static void RequestNotification();
    static void RequestReview();

    /// Opens the dialog for an offer, or for a video that plays at once.
    static void ShowAd(DialogType type);

private:
    static bool CanPushAdAfter(float idleSeconds);
};

} // namespace outgrow
