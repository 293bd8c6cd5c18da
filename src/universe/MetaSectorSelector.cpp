/*
 * Lets the player step through the start zones and redraws the start button to match. Nothing is
 * pushed to this component: in the main menu Update polls GameController and PrepareBattle, with
 * the arrows and colours checked on every frame and the label texts less often. The chosen zone
 * itself lives in GameController, so a press only changes it there and the next updates show it.
 * changeColSq holds the running tint and keeps a second one from starting over it.
 */
#include "universe/MetaSectorSelector.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr int framesPerLabelUpdate = 16;
constexpr auto arrowSound = "Pickup_04";

void EnableArrowCanvasGroup(Button& arrow, bool isActive)
{
    // The object stays active; its group is made transparent and closed to input.
    CanvasGroup& group = arrow.Owner().Require<CanvasGroup>();
    group.SetInteractable(isActive);
    group.SetAlpha(isActive ? 1 : 0);
}

Color LaunchColor()
{
    // Being unable to pay outranks the boss reward. Otherwise yellow means the zone's reward has
    // been taken, and red that it has not.
    if (!PrepareBattle::CanPayLaunch())
        return Color::gray;
    const int zone = GameController::startMetaSectorIndexPlayerSelected;
    return GameController::univProgress.isBossKillRewarded.at(zone) ? Color::yellow : Color::red;
}

} // namespace

REGISTER_COMPONENT(MetaSectorSelector);
REGISTER_OPERATION(MetaSectorSelector, ChangeStartMetaSectorNum);

void MetaSectorSelector::Awake()
{
    Instance = this;
    LanguageManager::RegisterText({zoneLabel});
}

void MetaSectorSelector::Start()
{
    EnableArrowCanvasGroup(*nextArrow, false);
    EnableArrowCanvasGroup(*previousArrow, false);
    startLabel->SetText("");
    zoneLabel->SetText("");
    startFrame->SetColor(Color::cyan);
}

void MetaSectorSelector::Update()
{
    if (GameController::gameState != GAME_STATE::MainMenu)
        return;
    UpdateUI();
    for (const Ref<Button>& arrow : {nextArrow, previousArrow}) {
        // Set again on each frame, so the arrows have their plain colour once the blinking is
        // over.
        arrow->GetImage().SetColor(UtilityTool::nameCyanBlue);
        if (!GameController::gameProgress.isMetasectorSelectorUsed)
            UtilityTool::BlinkTargetActiveButton(arrow, Color::white);
    }
    if (Time::FrameCount() % framesPerLabelUpdate == 0)
        UpdateLabels();
}

void MetaSectorSelector::ChangeStartMetaSectorNum(int num)
{
    // Only the first press ever saves here; it also ends the blinking of the arrows.
    if (!std::exchange(GameController::gameProgress.isMetasectorSelectorUsed, true))
        GameController::SaveGameProgress();
    // `num` is a signed step. UpdateUI shows an arrow only while there is a zone on its side, from
    // 0 up to the highest one reached.
    GameController::SelectStartZone(GameController::startMetaSectorIndexPlayerSelected + num);
    // Stopped first, so that quick presses restart the sound and do not pile it up.
    AudioManager::StopSE(arrowSound);
    AudioManager::PlaySE(arrowSound);
}

std::string MetaSectorSelector::StartButtonLabelText()
{
    if (PrepareBattle::Instance->hasConfirmedLaunch)
        return "BLAST OFF";
    return PrepareBattle::IsPreparingBattle() ? "START" : "BATTLE";
}

std::string MetaSectorSelector::ZoneNumLabelText() const
{
    if (!PrepareBattle::IsPreparingBattle())
        return {};
    const int start = GameController::startMetaSectorIndexPlayerSelected;
    const int goal = GameController::goalMetasectorIndex_Univ;
    // Being at the goal is not enough: the goal's boss must have appeared there once.
    const bool isFinal = start == goal && GameController::univProgress.isBossAppearedOnce.at(goal);
    // Zones count from 0 but are shown from 1: start 2, goal 9 and font size 40 give
    // "[3<size=30>/10</size>]".
    return fmt::format("{}{} [{}<size={}>/{}</size>]", isFinal ? "FINAL " : "", LanguageManager::Get(WORD_KEY::zoneN_),
                       start + 1, zoneLabel->FontSize() * 3 / 4, goal + 1);
}

void MetaSectorSelector::UpdateLabels()
{
    const Color color = PrepareBattle::CanPayLaunch() ? ColorName::UiFontOrange : Color::gray;
    startLabel->SetText(StartButtonLabelText());
    startLabel->SetColor(color);
    zoneLabel->SetText(ZoneNumLabelText());
    zoneLabel->SetColor(color);
}

void MetaSectorSelector::UpdateUI()
{
    const bool isPreparing = PrepareBattle::IsPreparingBattle();
    const int start = GameController::startMetaSectorIndexPlayerSelected;
    EnableArrowCanvasGroup(*nextArrow, isPreparing && start < GameController::HighestMetaSectorIndex_Univ());
    EnableArrowCanvasGroup(*previousArrow, isPreparing && start > 0);
    // A tint in progress is left to finish, since a new one would pull the same colours another
    // way.
    if (changeColSq.IsPlaying())
        return;
    life->SetActive(isPreparing);
    TintStartButton();
}

void MetaSectorSelector::TintStartButton()
{
    const bool isPreparing = PrepareBattle::IsPreparingBattle();
    const Color frameColor = isPreparing ? LaunchColor() : UtilityTool::uiDarkCyan;
    // Without this test a new sequence would start each time the last one ended, even with the
    // colour already right.
    if (startFrame->GetColor() == frameColor)
        return;
    const float seconds = GameController::FadeTime();
    // While preparing, frame and button share the launch colour; otherwise the frame turns dark
    // cyan and the button cyan.
    changeColSq = Tweens::NewSequence(this)
                      .Then(Tweens::Tint(startFrame, frameColor, seconds))
                      .With(Tweens::Tint(GameController::startButton->GetImage(),
                                         isPreparing ? frameColor : Color::cyan, seconds));
}

} // namespace outgrow
