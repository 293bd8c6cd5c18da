#pragma once

#include "game/controller/ControllerState.h"
#include "story/DialogType.h"

namespace outgrow {

/// The controller's rules for when to offer the player an advertisement, the instructions, notifications or a review.
class Prompts : public ControllerState {
public:
    // TODO(services): the rules and the prompts.
    static bool ShouldShowContinueAd() { return false; }
    static bool ShouldPushAd_SlowProgress() { return false; }
    static bool ShouldPushAd_Idle() { return false; }
    static bool ShouldShowGameInstruction() { return false; }
    static bool ShouldRequestNotification() { return false; }
    static bool ShouldRequestReview() { return false; }
    static void RequestNotification() {}
    static void RequestReview() {}
    static void ShowAd(DialogType /*type*/) {}
};

} // namespace outgrow
