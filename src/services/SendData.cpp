/*
 * Counts quick taps on a button that appears on the third and opens a mail draft on the fourth.
 * ReceiveBody appends sections to the static mailBody, and OpenDraft empties it into the draft.
 */
#include "services/SendData.h"

#include "economy/GiftTimer.h"
#include "game/GameController.h"
#include "services/Links.h"

namespace outgrow {

REGISTER_COMPONENT(SendData);
REGISTER_OPERATION(SendData, ReportToDev);

namespace {

constexpr int numToShow = 3;
constexpr int numToTap = 4;
/// Real seconds from the first tap.
constexpr float tapDuration = 1;

} // namespace

void SendData::ReportToDev()
{
    CountTap();
    if (tappedNum >= numToShow)
        bttnCanvasGrp->SetAlpha(1);
    // Testing for equality keeps a fifth tap in the same burst from opening a second draft.
    if (tappedNum == numToTap)
        OpenDraft();
}

void SendData::CountTap()
{
    // Only the first tap starts the timer, so later taps do not prolong the burst.
    if (tappedNum++ > 0)
        return;
    Tweens::After(this, tapDuration, [this] {
        tappedNum = 0;
        bttnCanvasGrp->SetAlpha(0);
    }).OnRealTime();
}

void SendData::OpenDraft()
{
    GameController::giftTimer->ReportData();
    const std::string subject = Links::PercentEncode("LogForBugFix_" + DateTime::UtcNow().ToShortDate());
    const std::string body = Links::PercentEncode(std::exchange(mailBody, {}));
    Links::Open("supportAddress", "mailto:", fmt::format("?subject={}&body={}", subject, body));
    bttnCanvasGrp->SetAlpha(0);
    bttnCanvasGrp->SetInteractable(false);
}

void SendData::ReceiveBody(const std::string& dataName, const std::string& body)
{
    mailBody += fmt::format("<{0}>{1}</{0}>", dataName, body);
}

} // namespace outgrow
