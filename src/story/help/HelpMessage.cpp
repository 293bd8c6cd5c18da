/*
 * Shows an element's help text after a long touch in help mode. While the text is due, each update
 * keeps a blinking frame over the element and times the touch; `Display` then hands the text to
 * `Caption` and notes the current session, which ends the wait. Since only that number is
 * compared, a new session in `HelpManager` makes the text due again without any reset here.
 */
#include "story/help/HelpMessage.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "story/Caption.h"
#include "story/HelpManager.h"
#include "story/help/ReportWhenPointerIsOnButton.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(HelpMessage);

namespace {

using Kind = HelpMessage::MESSAGE_TYPE;

// In seconds of unbroken touch.
constexpr float longTouchDuration = 0.65f;
constexpr Color blinkColor{0, 0.5f, 0};

// Each kind in use needs an entry, because the lookup throws without one.
const std::map<Kind, WORD_KEY> textKeys{
    {Kind::Help, WORD_KEY::help_0},
    {Kind::UIRarecoin, WORD_KEY::help_1},
    {Kind::ButtonAd, WORD_KEY::help_2},
    {Kind::BUttonA_Buy, WORD_KEY::help_3},
    {Kind::ButtonSizeUp, WORD_KEY::help_4},
    {Kind::ButtonShotPowUp, WORD_KEY::help_5},
    {Kind::ButtonWeaponGrdUp, WORD_KEY::help_6},
    {Kind::ButtonTimeExtend, WORD_KEY::help_7},
    {Kind::ButtonStart, WORD_KEY::help_8StartBattle},
    {Kind::ButtonMemento, WORD_KEY::help_9},
    {Kind::ButtonM_Share, WORD_KEY::help_10},
    {Kind::ButtonM_Total, WORD_KEY::help_11},
    {Kind::ButtonM_Single, WORD_KEY::help_12},
    {Kind::ButtonM_Name, WORD_KEY::help_13},
    {Kind::ButtonPortal, WORD_KEY::help_14},
    {Kind::ButtonP_Random, WORD_KEY::help_15},
    {Kind::ButtonP_Gift, WORD_KEY::help_16},
    {Kind::ButtonSearchGift, WORD_KEY::help_17},
    {Kind::ButtonChangeBusterWeapon, WORD_KEY::help_18},
    {Kind::ButtonCoinCenter, WORD_KEY::help_19},
    {Kind::ButtonLeaderBoard, WORD_KEY::help_20},
    {Kind::ButtonSetting, WORD_KEY::help_21},
    {Kind::ButtonP_CarryOver, WORD_KEY::help_22},
    {Kind::Leaderboard_TotalGlobal, WORD_KEY::help_23},
    {Kind::Leaderboard_TotalFriends, WORD_KEY::help_24},
    {Kind::ButtonDailyRun_Common, WORD_KEY::help_25},
    {Kind::ButtonDailyRun_YourOwn, WORD_KEY::help_26},
    {Kind::AutoLvUp, WORD_KEY::help_27_autoLevelUp},
    {Kind::ShipSelector, WORD_KEY::help_29_shipSelector},
    {Kind::DailyRunTab, WORD_KEY::help_30_dailyTab},
    {Kind::GameInstruction, WORD_KEY::_GameInstructions},
    {Kind::AllPowerLvUp, WORD_KEY::help_allPowUpButton},
    {Kind::ToggleBulletTimeModeButton, WORD_KEY::tuto_BulletTime},
    {Kind::AdsCoin, WORD_KEY::help_AdsCoin},
    {Kind::BookMark, WORD_KEY::help_BookMark},
};

} // namespace

std::string HelpMessage::MessageString(MESSAGE_TYPE mssgType)
{
    return (mssgType == Kind::ToggleBulletTimeModeButton ? "ON:\n" : "") + LanguageManager::Get(textKeys.at(mssgType));
}

void HelpMessage::Start()
{
    HelpManager::Instance->Add(this);
}

bool HelpMessage::HasDisplayed() const
{
    // Before the first showing the optional is empty, which equals no session.
    return displayedInSession == HelpManager::Instance->Session();
}

bool HelpMessage::IsUsingGameState() const
{
    if (GameController::gameState != usingGameState)
        return false;
    using Tab = PrepareBattle::PREPARE_STATE;
    // Read for every kind, not just the two below that use it, so `PrepareBattle::Instance` must
    // exist whenever the game state matches.
    const Tab tab = PrepareBattle::Instance->prepareState;
    switch (myType) {
    // Outside battle preparation the game state alone decides; during it, the button's own tab
    // must be open too.
    case Kind::ButtonCoinCenter: return !PrepareBattle::IsPreparingBattle() || tab == Tab::Coincenter;
    case Kind::AllPowerLvUp: return PrepareBattle::IsPreparingBattle() && tab == Tab::PowUp;
    default: return true;
    }
}

void HelpMessage::Update()
{
    const bool isWanted = HelpManager::isHelpMode && IsUsingGameState();
    if (isWanted && !HasDisplayed())
        AwaitLongTouch();
    else if (!isWanted || (reporter && !reporter->isSelected))
        RemoveFrame();
}

void HelpMessage::AwaitLongTouch()
{
    // Made on the first update of a wait and then kept; as a child of the element it goes where
    // the element goes.
    if (!reporter) {
        const Object& prefab = *HelpManager::Instance->helpAvailableFramePrefab;
        reporter = Instantiate(prefab, &Owner()).Require<ReportWhenPointerIsOnButton>();
    }
    UtilityTool::BlinkImage(reporter->Owner().Require<Image>(), Color::white, blinkColor);

    // Lifting the finger starts the count again: two touches of 0.4 seconds do not add up to a
    // long one.
    touchedSeconds = reporter->isFingerOn ? touchedSeconds + Time::Delta() : 0;
    // The `Help` kind needs no touch and shows its text on the first update in which it is due.
    if (touchedSeconds > longTouchDuration || myType == Kind::Help)
        Display();
}

void HelpMessage::Display()
{
    Caption::Instance->Align_Oneshot(TextAnchor::UpperLeft);
    Caption::Instance->Deliver(MessageString(myType), usingGameState);
    // Noted before the list is updated, so that `HasDisplayed` already holds for anything that
    // asks during the update.
    displayedInSession = HelpManager::Instance->Session();
    HelpManager::Instance->UpdateList();
}

void HelpMessage::RemoveFrame()
{
    // Both `Update` and `OnDisable` come here, often with no frame left. Clearing the reference
    // along with the destruction makes repeated calls harmless and lets the next wait build a new
    // frame.
    if (reporter)
        Destroy(std::exchange(reporter, nullptr)->Owner());
}

} // namespace outgrow
