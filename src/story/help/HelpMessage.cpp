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

using Type = HelpMessage::MESSAGE_TYPE;

constexpr float longTouchDuration = 0.65f;
constexpr Color blinkColor{0, 0.5f, 0};

const std::map<Type, WORD_KEY> textKeys{
    {Type::Help, WORD_KEY::help_0},
    {Type::UIRarecoin, WORD_KEY::help_1},
    {Type::ButtonAd, WORD_KEY::help_2},
    {Type::BUttonA_Buy, WORD_KEY::help_3},
    {Type::ButtonSizeUp, WORD_KEY::help_4},
    {Type::ButtonShotPowUp, WORD_KEY::help_5},
    {Type::ButtonWeaponGrdUp, WORD_KEY::help_6},
    {Type::ButtonTimeExtend, WORD_KEY::help_7},
    {Type::ButtonStart, WORD_KEY::help_8StartBattle},
    {Type::ButtonMemento, WORD_KEY::help_9},
    {Type::ButtonM_Share, WORD_KEY::help_10},
    {Type::ButtonM_Total, WORD_KEY::help_11},
    {Type::ButtonM_Single, WORD_KEY::help_12},
    {Type::ButtonM_Name, WORD_KEY::help_13},
    {Type::ButtonPortal, WORD_KEY::help_14},
    {Type::ButtonP_Random, WORD_KEY::help_15},
    {Type::ButtonP_Gift, WORD_KEY::help_16},
    {Type::ButtonSearchGift, WORD_KEY::help_17},
    {Type::ButtonChangeBusterWeapon, WORD_KEY::help_18},
    {Type::ButtonCoinCenter, WORD_KEY::help_19},
    {Type::ButtonLeaderBoard, WORD_KEY::help_20},
    {Type::ButtonSetting, WORD_KEY::help_21},
    {Type::ButtonP_CarryOver, WORD_KEY::help_22},
    {Type::Leaderboard_TotalGlobal, WORD_KEY::help_23},
    {Type::Leaderboard_TotalFriends, WORD_KEY::help_24},
    {Type::ButtonDailyRun_Common, WORD_KEY::help_25},
    {Type::ButtonDailyRun_YourOwn, WORD_KEY::help_26},
    {Type::AutoLvUp, WORD_KEY::help_27_autoLevelUp},
    {Type::ShipSelector, WORD_KEY::help_29_shipSelector},
    {Type::DailyRunTab, WORD_KEY::help_30_dailyTab},
    {Type::GameInstruction, WORD_KEY::_GameInstructions},
    {Type::AllPowerLvUp, WORD_KEY::help_allPowUpButton},
    {Type::ToggleBulletTimeModeButton, WORD_KEY::tuto_BulletTime},
    {Type::AdsCoin, WORD_KEY::help_AdsCoin},
    {Type::BookMark, WORD_KEY::help_BookMark},
};

} // namespace

std::string HelpMessage::MessageString(Type mssgType)
{
    return (mssgType == Type::ToggleBulletTimeModeButton ? "ON:\n" : "") + LanguageManager::Get(textKeys.at(mssgType));
}

void HelpMessage::Start()
{
    HelpManager::Instance->Add(this);
}

bool HelpMessage::HasDisplayed() const
{
    return displayedInSession == HelpManager::Instance->Session();
}

bool HelpMessage::IsUsingGameState() const
{
    if (GameController::gameState != usingGameState)
        return false;
    using Tab = PrepareBattle::PREPARE_STATE;
    const Tab tab = PrepareBattle::Instance->prepareState;
    switch (myType) {
    case Type::ButtonCoinCenter: return !PrepareBattle::IsPreparingBattle() || tab == Tab::Coincenter;
    case Type::AllPowerLvUp: return PrepareBattle::IsPreparingBattle() && tab == Tab::PowUp;
    default: return true;
    }
}

void HelpMessage::Update()
{
    if (!HelpManager::isHelpMode || !IsUsingGameState())
        RemoveFrame();
    else if (!HasDisplayed())
        AwaitLongTouch();
    else if (reporter && !reporter->isSelected)
        RemoveFrame();
}

void HelpMessage::AwaitLongTouch()
{
    if (!reporter) {
        const Object& prefab = *HelpManager::Instance->helpAvailableFramePrefab;
        reporter = Instantiate(prefab, &Owner()).Require<ReportWhenPointerIsOnButton>();
    }
    UtilityTool::BlinkImage(reporter->Owner().Require<Image>(), Color::white, blinkColor);

    touchedSeconds = reporter->isFingerOn ? touchedSeconds + Time::Delta() : 0;
    if (touchedSeconds > longTouchDuration || myType == Type::Help)
        Display();
}

void HelpMessage::Display()
{
    Caption::Instance->Align_Oneshot(TextAnchor::UpperLeft);
    Caption::Instance->Deliver(MessageString(myType), usingGameState);
    displayedInSession = HelpManager::Instance->Session();
    HelpManager::Instance->UpdateList();
}

void HelpMessage::RemoveFrame()
{
    if (reporter)
        Destroy(std::exchange(reporter, nullptr)->Owner());
}

} // namespace outgrow
