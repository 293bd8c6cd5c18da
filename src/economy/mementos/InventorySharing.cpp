/*
 * Decides when the centred memento can be sent as a gift, points an animated hand at the share
 * button, and carries out the sending. A press spends one permission, rewrites the stored record
 * for its next holder, copies it into the showcase and redraws the screen. The routine started
 * last captures the screen and passes picture and link to the share sheet.
 */
#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "economy/Inventory.h"
#include "economy/mementos/MementoShowcase.h"
#include "engine/device/services/Services.h"
#include "game/GameController.h"
#include "services/CaptureScreen.h"
#include "universe/portal/GiftLink.h"

namespace outgrow {
namespace {

/// From the share button's centre, so that the hand leaves its words free.
const Vec3 handEndOffset{0.3f, 0, -0.65f};
const Vec3 handApproach{0, 0, 0.8f};
constexpr float handMoveFT = 2;

} // namespace

bool Inventory::IsShareButtonVisible() const
{
    const MementoSeed& record = showcase->Center().mmntSd;
    return mementoPanel->IsInteractable() && !record.IsBlank() && !record.isReceived &&
           !UtilityTool::IsCompetionDailyRunSeed(record.seed) &&
           GameController::giftTimer->CurrentPermissions(GiftName::SendMessage) > 0 &&
           GameController::gameProgress.hasDisplayedPerkInstruction;
}

void Inventory::ShowShareButton() const
{
    const bool isVisible = IsShareButtonVisible();
    postGiftButton->Owner().SetActive(isVisible);
    const Vec3 end = postGiftButton->GetRect().WorldCenter() + handEndOffset;
    AnimateHand(isVisible, end - handApproach, end, handTweenId);
}

// A sequence still playing under the id is left alone, so repeated calls don't restart the hand.
// Hiding completes the sequence before it clears the label, since a running tint would colour it
// again.
void Inventory::AnimateHand(bool isVisible, Vec3 start, Vec3 end, std::string_view twId) const
{
    const float fadeTime = GameController::FadeTime();
    hand->SetActive(isVisible);
    if (!isVisible) {
        Tweens::Complete(twId);
        sharingLabel->SetColor(UtilityTool::blackAlphaZero);
    } else if (!Tweens::IsPlaying(twId)) {
        hand->SetPosition(start);
        Tweens::NewSequence(hand)
            .Then(Tweens::Move(hand, end, handMoveFT * fadeTime))
            .With(Tweens::Tint(sharingLabel, Color::white, fadeTime))
            .SetId(twId);
    }
}

void Inventory::PressPostToMessengerButton()
{
    GameController::giftTimer->AddPermissionNum(GiftName::SendMessage, -1);
    MementoSeed& record = GameController::dataForSave.seeds.at(showcase->CenterIndex());
    MakeRelaySeed(record);
    showcase->Center().mmntSd = record;
    DisplayStatus();
    Run(PostGiftCode(record));
    AudioManager::PlaySE("bgm_coinin_2");
}

// With others {50, 60, 70}, a sender's time of 40 and an own time of 30, the record becomes others
// {40, 50, 60}, sender 30, own -1. Each value has to move on before its place is overwritten. An
// own time of -1 is passed on as 0.
void Inventory::MakeRelaySeed(MementoSeed& record)
{
    record.isReceived = true;
    record.senderName = GameController::myNameString;
    std::shift_right(record.othersCleartime.begin(), record.othersCleartime.end(), 1);
    record.othersCleartime.front() = record.senderClearTime;
    record.senderClearTime = std::max(record.myClearTime, 0.0f);
    record.myClearTime = -1;
}

// Takes the gift by value, because the routine outlives the call and a reference into the stored
// list might not last through the wait.
Routine Inventory::PostGiftCode(MementoSeed gift)
{
    co_await CaptureScreen::CaptureAndWaitFinish();
    Services::Current().GetShareSheet().Share(GameController::snsHash, GiftLink::Write(gift),
                                              CaptureScreen::PictureFile());
    ++GameController::stats.shareCount;
    GameController::Save();
}

} // namespace outgrow
