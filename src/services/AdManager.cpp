/*
 * Loads videos in the background, plays them one at a time and pays for those started from the
 * main menu's button. Update refills empty placements outside battle, and both ShowVideo and the
 * menu button lead into Play, which stops time and music, waits for the service and then hands
 * over the outcome. The flag isPlaying keeps a second video from starting meanwhile.
 */
#include "services/AdManager.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "engine/device/services/Services.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "services/QelAnalytic.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"

namespace outgrow {

REGISTER_COMPONENT(AdManager);
REGISTER_OPERATION(AdManager, PressGiftAdButton);
REGISTER_OPERATION(AdManager, PressIntersitialAdButton);

namespace {

constexpr float reserveLoadIntervalSec = 60;
/// A video that is neither on screen nor answered for this long has failed.
constexpr float patienceSeconds = 8;
constexpr float hiddenButtonAlpha = 0.2f;

Videos& VideoService()
{
    return Services::Current().GetVideos();
}

} // namespace

bool AdManager::Placement::IsLoaded() const
{
    return VideoService().IsLoaded(name);
}

void AdManager::Start()
{
    // The first placement has no load interval, so it is asked for again as soon as it is empty;
    // the second waits out its interval between refills.
    rewarded = {{{"rewardedVideo"}, {AppSettings::Get("rewardedAdUnit"), reserveLoadIntervalSec}}};
    interstitial = {AppSettings::Get("interstitialAdUnit")};
    for (Placement& placement : rewarded)
        Load(placement);
    Load(interstitial);
    // The label stays blank until AddIntrsttlAdStock first writes a number.
    interstitialAdStockLabel->SetText({});
}

void AdManager::Update()
{
    // Counted ahead of the battle check, so stock goes on accruing during a battle.
    intrsttlAdButtonElapsed += Time::Delta();
    if (GameController::gameState == GAME_STATE::Battle)
        return;

    if (!DialogueManager::isOpen) {
        for (Placement& placement : rewarded)
            Refill(placement);
    }
    Refill(interstitial);
    if (GameController::gameState == GAME_STATE::MainMenu)
        DrawInterstitialButton();
}

void AdManager::Refill(Placement& placement)
{
    // The wait below runs down only while the placement is empty, idle and online. It starts at
    // zero, so the first refill is immediate and only later ones wait.
    if (placement.isRequesting || placement.IsLoaded() || !Device::Current().IsInternetReachable())
        return;
    placement.loadIntervalWait -= Time::RealDelta();
    if (placement.loadIntervalWait < 0) {
        placement.loadIntervalWait = placement.loadIntervalSec;
        Load(placement);
    }
}

void AdManager::Load(Placement& placement)
{
    if (!Device::Current().IsInternetReachable())
        return;
    // Set before the call, so that a reply arriving at once is not overwritten. While it is set,
    // Refill leaves the placement alone.
    placement.isRequesting = true;
    VideoService().Load(placement.name, [self = Ref<AdManager>(this), &placement] {
        // The placement lives inside the manager, so it may be touched only while the manager
        // still exists.
        if (self)
            placement.isRequesting = false;
    });
}

bool AdManager::IsLoaded() const
{
    return std::ranges::any_of(rewarded, &Placement::IsLoaded);
}

bool AdManager::ShowVideo(std::function<void(VideoResult)> reply)
{
    // Takes the first loaded placement, which makes the array's order the order of preference.
    const auto ready = std::ranges::find_if(rewarded, &Placement::IsLoaded);
    if (isPlaying || ready == rewarded.end())
        return false;
    Run(Play(ready->name, VideoKind::Rewarded, std::move(reply)));
    return true;
}

// The parameters are taken by value, so that the coroutine owns them across its waits.
Routine AdManager::Play(std::string placement, VideoKind kind, std::function<void(VideoResult)> reply)
{
    isPlaying = true;
    GameController::SetTimeScale(0);
    AudioManager::StopBGM(0);

    // Shared, because the service may answer after the wait has been given up.
    const auto result = std::make_shared<std::optional<VideoResult>>();
    VideoService().Show(placement, kind, [result](VideoResult answer) { *result = answer; });
    bool wasOnScreen = false;
    for (float silence = 0; !*result && silence < patienceSeconds;) {
        co_await NextFrame();
        wasOnScreen |= VideoService().IsOnScreen();
        // Real time is needed because the time scale is 0. The count starts over whenever the
        // video is on screen, so a long video is never cut off; only eight seconds in a row
        // without picture or answer end the wait.
        silence = VideoService().IsOnScreen() ? 0 : silence + Time::RealDelta();
    }

    // Time, music and the flag are restored before the reply, which may therefore ask for another
    // video.
    GameController::ResetTimeScale();
    GameController::SelectAndPlayBGM(GameController::isBossMap);
    isPlaying = false;
    // A video that reached the screen was closed, however it ended: failure means that it never showed.
    const VideoResult outcome = result->value_or(VideoResult::Failed);
    reply(outcome == VideoResult::Failed && wasOnScreen ? VideoResult::Skipped : outcome);
}

void AdManager::PressGiftAdButton()
{
    GameController::ShowAd(DialogType::ViewAdForFund);
}

int AdManager::AddIntrsttlAdStock(int adding)
{
    if (adding > 0) {
        // The amount passed in is replaced. With 130 seconds elapsed and a stock of 2, two units
        // have accrued but only one fits, so 1 is added.
        adding = Clamp(ToInt(intrsttlAdButtonElapsed / intrsttlAdButtonInterval), 0, maxAdStock - adStock);
        // Keeps only the part of a minute, 10 seconds in that example; whole units that found no
        // room are lost. A negative amount skips this and leaves the clock alone.
        intrsttlAdButtonElapsed = std::fmod(intrsttlAdButtonElapsed, intrsttlAdButtonInterval);
    }
    adStock += adding;
    interstitialAdStockLabel->SetText(fmt::format("x {}", adStock));
    return adding;
}

bool AdManager::CanUseInterstitialAdbutton() const
{
    return DailyPlay::IsUnlocked(DailyPlay::RunType::CommonFighter) && interstitial.IsLoaded() &&
           Device::Current().IsInternetReachable();
}

void AdManager::DrawInterstitialButton() const
{
    const bool canUse = CanUseInterstitialAdbutton();
    const bool isShown = adStock > 0 && canUse && GameController::CanControlMainMenu();
    // The group is set only when its state has to change, though this runs on every frame of the
    // main menu.
    if (isShown != intrsttlAdButtonCnvsGrp->IsInteractable())
        UtilityTool::SetCanvasGroup(intrsttlAdButtonCnvsGrp, isShown, false, 0, hiddenButtonAlpha);
    intrsttlAdButton->SetInteractable(canUse);
}

void AdManager::PressIntersitialAdButton()
{
    // This path does not go through ShowVideo, so it needs its own check that nothing is playing.
    if (isPlaying)
        return;
    if (!interstitial.IsLoaded())
        return Caption::Instance->ErrorMessage(ERROR_MES::AdsNotReady);

    // It pays once it has been shown and closed, whether or not it ran to its end.
    Run(Play(interstitial.name, VideoKind::Interstitial, [this](VideoResult result) {
        if (result == VideoResult::Failed)
            Caption::Instance->ErrorMessage(ERROR_MES::AdsNotReady);
        else
            PayInterstitialReward();
    }));
}

void AdManager::PayInterstitialReward()
{
    QelAnalytic::CoinShop(CoinShopMenu::CATEGORY::Achv, "InterstitialADS_Coin", interstitialReward);
    RareCoin::Add(interstitialReward);
    AddIntrsttlAdStock(-1);
    GameController::Vfx_ThrowRareCoinsToVault(interstitialReward, intrsttlAdButton->GetRect().WorldCenter());
    GameController::gameProgress.SetLatestShowAdDate();
}

} // namespace outgrow
