/*
 * Decides from the saved progress, the idle time in the main menu and the availability of ads
 * whether a prompt is due, and opens the dialog for it. Both rules for pushing an ad go through
 * CanPushAdAfter and so through CanNotifyAd. The queries leave the progress as it is, while
 * RequestNotification and RequestReview set the flags that turn their own queries false.
 */
#include "services/Prompts.h"

#include "economy/GiftTimer.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "story/DialogueManager.h"

namespace outgrow {
namespace {

constexpr int framesBetweenAdChecks = 30;
constexpr int slowProgressLosingStreakNum = 3;
constexpr float slowProgressIdleShare = 0.2f;

} // namespace

bool Prompts::CanNotifyAd()
{
    // Holds on frames 29, 59, 89 and so on, and comes first to spare the other frames the
    // remaining checks. A caller has to ask on every frame, or it can miss the one that counts.
    return Time::FrameCount() % framesBetweenAdChecks == framesBetweenAdChecks - 1 &&
           gameProgress.tutorial == TutorialProgress::Finished && giftTimer->CurrentPermissions(GiftName::GiftAd) > 0 &&
           giftAdButton->IsUsable() && GameController::CanStartBattle() &&
           !GameController::CanPurchaseAnyPowupLevel() && DialogueManager::IsAnyAdAvailable();
}

bool Prompts::CanPushAdAfter(float idleSeconds)
{
    return idleTimeInMainMenu > idleSeconds && CurrentZoneIndex() != currentPushAdMsecIndex && CanNotifyAd();
}

bool Prompts::ShouldPushAd_SlowProgress()
{
    // The streak must be exactly three; a fourth loss ends the offer. With an idleDuration of 60
    // the wait is 12 seconds.
    return univProgress.losingStreak_Msec == slowProgressLosingStreakNum &&
           CanPushAdAfter(slowProgressIdleShare * idleDuration);
}

bool Prompts::ShouldPushAd_Idle()
{
    return CanPushAdAfter(idleDuration);
}

bool Prompts::ShouldShowContinueAd()
{
    return BattleResult::ContinueResult::HasPromisedToWatchAd() && GameController::CanControlMainMenu() &&
           DialogueManager::IsAnyAdAvailable();
}

bool Prompts::ShouldShowGameInstruction()
{
    return gameProgress.tutorial == TutorialProgress::Finished && !gameProgress.hasShownGameInstruction;
}

bool Prompts::ShouldRequestNotification()
{
    return !gameProgress.hasAskedLocalNotification && stats.dailyUnivSame_tried > 0;
}

bool Prompts::ShouldRequestReview()
{
    // Both flags must be set to stop the request, so a save with only one of them still qualifies.
    return foundMementosNum > 1 && !(gameProgress.isReviewRequested && gameProgress.hasRequestedReview_android) &&
           Device::Current().IsInternetReachable();
}

void Prompts::RequestNotification()
{
    // Saved before the question opens, so quitting while it is on screen does not bring it back.
    gameProgress.hasAskedLocalNotification = true;
    GameController::SaveGameProgress();
    DialogueManager::Instance->StartAsking(DialogueManager::QUESTION::Notification);
}

void Prompts::RequestReview()
{
    gameProgress.isReviewRequested = gameProgress.hasRequestedReview_android = true;
    GameController::SaveGameProgress();
    DialogueManager::Instance->StartAsking(DialogueManager::QUESTION::Enjoy0);
}

void Prompts::ShowAd(DialogType type)
{
    GameController::EnableDialoguePanel(FADE::inTarget, type);
    DialogueManager::Instance->Open(type);
}

} // namespace outgrow
