/*
 * Runs the result screen from opening to payout. ShowResult rates the drawn challenges and starts
 * the counting; ConfirmResult pays the bonus, marks the universe as paid and closes after a short
 * wait. PressBack instead undoes the run being planned and closes as cancelled. A confirmation
 * counts only while `state` is ShowingResult, and the paid universe number kept in DailyPlay::data
 * prevents a second payment, unless the universe is replayed from its bookmark.
 */
#include "results/UnivResult.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "results/LeaderboardManager.h"
#include "results/RankingResult.h"
#include "results/UnivResultCatalog.h"
#include "story/DialogueManager.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

constexpr float rewardShownFT = 2;
constexpr Color plainTabColor{0.2f, 0.2f, 0.2f};
constexpr float dailyTabShade = 0.8f;

bool IsDailyRunOnTheGo()
{
    const DailyPlay::STATE state = DailyPlay::data.state;
    // Every new universe puts the state on the go, an ordinary one too.
    return DailyPlay::IsCompetition() &&
           (state == DailyPlay::STATE::SelectedRunOnGo3 || state == DailyPlay::STATE::WaitingSelectedRunResultConfirm4);
}

} // namespace

REGISTER_COMPONENT(UnivResult);
REGISTER_OPERATION(UnivResult, ConfirmResult);
REGISTER_OPERATION(UnivResult, PressBack);

void UnivResult::Awake()
{
    Instance = this;
    UtilityTool::SetCanvasGroup(canvasGroup, false);
}

void UnivResult::LateUpdate()
{
    // Set anew in each frame, so that the buttons rest while a dialogue is open and come back when
    // it closes.
    if (state == STATE::ShowingResult)
        canvasGroup->SetInteractable(!DialogueManager::isOpen);
    else if (state == STATE::Canceled)
        state = STATE::None;
}

void UnivResult::OnDisable()
{
    // Being disabled while the result is up counts as going back, or the planned run would stay
    // half chosen.
    if (state == STATE::ShowingResult)
        CancelPlannedRun();
}

void UnivResult::PRNG_SetUpChallenges_Univ()
{
    state = STATE::None;
    challenges_Univ = Challenges::PRNG_Draw(GameController::universeNumber_Univ, GameController::Rarity_Univ(),
                                            DailyPlay::IsCompetition());
}

std::string UnivResult::GetInfoChallengeStr(Challenge kind)
{
    using namespace UtilityTool;
    const float value = Challenges::Value(kind);
    const int medals = Challenges::Medals(kind, value);
    const std::string& color = medals == Challenges::greatRecordMedalNum  ? strEpicMagenda
                               : medals == Challenges::FullMedalNum(kind) ? strBestRecordGreen
                                                                          : strCalmSkyblue;
    return GetColorConvertedString(Challenges::Title(kind) + " : ", strNameCyanBlue) +
           GetColorConvertedString(Challenges::ValueText(kind, value), color);
}

/// A bookmarked universe is played again from its mark, and so is rated again.
bool UnivResult::IsResultAlreadyShown()
{
    const int latest = DailyPlay::data.latesetShowingResultUnivNumber;
    const Bookmark& mark = GameController::gameProgress.bookMark;
    // Say universe 42 was paid last and is being played: a bookmark built in 42 lets its result
    // show again, one in 41 does not.
    const bool isReplayingFromMark = mark.hasBuilt && mark.univNumber == latest;
    return latest == GameController::universeNumber_Univ && !isReplayingFromMark;
}

int UnivResult::EarnedSouls()
{
    return RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Achieved);
}

bool UnivResult::ShowResult(MODE newMode)
{
    mode = newMode;
    if (IsResultAlreadyShown()) {
        // The latest number equals the current one whenever this branch is taken, so argument 0
        // serves for both.
        Log::Warning(fmt::format("ResultAlreadyShown  latestResultUnivNum={0} bookMarkedUnivNum={1} univNum={0}",
                                 GameController::universeNumber_Univ,
                                 GameController::gameProgress.bookMark.univNumber));
        state = STATE::Confirmed;
        return false;
    }

    state = STATE::ShowingResult;
    UtilityTool::SetCanvasGroup(canvasGroup, true, true, GameController::FadeTime());
    confirmButton->SetInteractable(true);
    // The ratings must be ready before the counting starts, since its routines read them. The rate
    // that PayBonus uses is settled here too, not by the animation.
    GetChallengeResults();
    StartCounting();
    DressForRun();
    ShowSouls(LanguageManager::Get(WORD_KEY::ch_Earned) + " " + UtilityTool::soulCoinString, plainFrame);
    return true;
}

void UnivResult::GetChallengeResults()
{
    float ratePerMedal = BONUS_SOUL_RATE_PER_MEDAL;
    int total = 0;
    for (size_t slot = 0; slot < ratings.size(); ++slot) {
        const Challenge kind = challenges_Univ[slot];
        const int medals = Challenges::Medals(kind, Challenges::Value(kind));
        const int full = Challenges::FullMedalNum(kind);
        // Medals are capped at the full count, but fullness and the great record are judged on the
        // uncapped number.
        ratings[slot] = {std::min(medals, full), medals >= full, medals == Challenges::greatRecordMedalNum};
        total += ratings[slot].medals;
        if (ratings[slot].isGreatRecord)
            ratePerMedal += bonusRateFor1GreatRecord;
    }
    isFullMedalCompleted = std::ranges::all_of(ratings, &Rating::isFull);
    if (isFullMedalCompleted)
        ratePerMedal += bonusRateFor1GreatRecord;
    // Nine medals with one great record give 9 * 0.06 = 0.54 of the souls; with all three rows
    // full as well, 9 * 0.07 = 0.63.
    bonusRate = static_cast<float>(total) * ratePerMedal;
}

void UnivResult::DressForRun() const
{
    using namespace UtilityTool;
    std::string title = LanguageManager::Get(WORD_KEY::ch_Result);
    std::string confirm = LanguageManager::Get(WORD_KEY::ch_Confirm);
    Color tabColor = plainTabColor;
    bool canGoBack = true;
    if (IsDailyRunOnTheGo()) {
        const bool isCommon = DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter;
        title = GetColorConvertedString(LanguageManager::Get(WORD_KEY::dr_DailyRun),
                                        isCommon ? strCommonBlue : strLaunchRed);
        tabColor = Color::FromHsv(isCommon ? hueDailyCommonBlue : hueSoulRed, dailyTabShade, dailyTabShade);
        // In a daily run the way back is open while the universe is uncleared, and the button then
        // asks END?. Once it is cleared, the button offers entry to an authenticated player and
        // keeps Confirm for others.
        canGoBack = !GameController::IsUniverseCleared();
        if (canGoBack)
            confirm = "END?";
        else if (LeaderboardManager::IsAuthed())
            confirm = LanguageManager::Get(WORD_KEY::dr_entry);
    }

    titleLabel->SetText("[" + title + "]");
    confirmLabel->SetText(confirm);
    for (const Ref<Image>& tab : tabs)
        tab->SetColor(tabColor);
    backButton->SetInteractable(canGoBack && GameController::receivedExternalSeed.IsBlank());
}

void UnivResult::ShowSouls(const std::string& heading, const std::string& frame) const
{
    gainLabel->SetText(heading);
    soulNumLabel->SetText(fmt::format("{} x{}", UtilityTool::soulCoinString, EarnedSouls()));
    resultFrame->SetSprite(frame);
}

void UnivResult::ConfirmResult()
{
    if (state != STATE::ShowingResult)
        return;
    confirmButton->SetInteractable(false);
    // Otherwise the counting would go on writing to soulNumLabel and cover the final number that
    // ShowSouls sets below.
    totalCounting.Stop();
    state = STATE::Confirmed;
    if (IsResultAlreadyShown()) {
        Log::Warning("Confirmed but ResultAlreadyShown");
    } else {
        PayBonus();
        LeaderboardManager::Instance->FinalizeRunResult(DailyPlay::data.confirmingRunType);
    }
    ShowSouls(LanguageManager::Get(WORD_KEY::_reward), filledFrame);
    closing = Run(CloseAfterReward());

    AudioManager::PlaySE("bgm_gameclear_1");
    // Set after the check above; set any earlier, it could make IsResultAlreadyShown true and
    // leave the bonus unpaid.
    DailyPlay::data.latesetShowingResultUnivNumber = GameController::universeNumber_Univ;
    DailyPlay::Save();
}

void UnivResult::PayBonus() const
{
    // The bonus is worked out from the souls held before it is added: 200 earned at a rate of 0.5
    // add 100, and the readings below then take in all 300.
    RareCoin::Add(RareCoin::CURRENCY::Soul, BonusSouls(bonusRate), RareCoin::STAT::Achieved);
    GameController::gameProgress.prevUnivSoulNum = EarnedSouls();
    GameController::SaveGameProgress();

    MementoSeed* memento = GameController::LatestMementoSeed();
    // The latest memento may be absent or carry another seed, and then it must not receive this
    // universe's souls.
    if (GameController::IsUniverseCleared() && memento && memento->seed == GameController::universeNumber_Univ) {
        memento->mySoul = EarnedSouls();
        GameController::SaveMementoSeeds();
    }
}

Routine UnivResult::CloseAfterReward()
{
    co_await Seconds(rewardShownFT * GameController::FadeTime());
    FinishResult(STATE::None);
}

void UnivResult::PressBack()
{
    if (mode == MODE::Ranking) {
        RankingResult::Instance->Cancel();
        return;
    }
    // The bonus has been paid, and whoever opened the screen is already on their way.
    if (closing.IsRunning())
        return;
    CancelPlannedRun();
    // Canceled rather than None lets the opener tell a retreat from a finished result until
    // LateUpdate clears it.
    FinishResult(STATE::Canceled);
    AudioManager::PlaySE("se_te");
}

void UnivResult::CancelPlannedRun() const
{
    const bool isPlanning = DailyPlay::data.state == DailyPlay::STATE::GeneratingUnivForSelectedRun2;
    // Outside a daily result, a competition still being generated reverts to ordinary play. In a
    // daily result, a run being generated gives way to the one before it; with none being
    // generated, the current run goes back on the go.
    if (mode != MODE::DailyRunResult) {
        if (isPlanning && DailyPlay::IsCompetition())
            DailyPlay::ForceCurrentRunTo(DailyPlay::RunType::NoneSelected);
    } else if (isPlanning) {
        DailyPlay::ForceCurrentRunTo(DailyPlay::data.prevRunType);
    } else {
        DailyPlay::SetState(DailyPlay::STATE::SelectedRunOnGo3);
    }
}

void UnivResult::FinishResult(STATE finalState)
{
    state = finalState;
    UtilityTool::SetCanvasGroup(canvasGroup, false, true, GameController::FadeTime());
    // Ends any counting still under way, so that it can't go on behind the closed screen.
    StopRoutines();
}

} // namespace outgrow
