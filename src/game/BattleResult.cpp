#include "game/BattleResult.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/PurchaseInGame.h"
#include "game/BattleManager.h"
#include "game/GameController.h"
#include "game/PauseAndResumeBattle.h"
#include "game/ProgressIndicator.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(BattleResult);
REGISTER_OPERATION(BattleResult, PressConfirm);

namespace {

constexpr float panelFadeSeconds = 0.25f * 120 / Balance::BPM;

constexpr double firstZoneBonusPerPercent = 2;
constexpr double bonusGrowthPerZone = 8;
// What a battle coin and a new boss are worth, in percent of a zone.
constexpr double battleCoinValueAsProgress = 32;
constexpr double bossValueAsProgress = 100;

/// The time that the icon would take for the whole of the last zone. It crosses each earlier one in a fade time.
constexpr float lastZoneFT = 4;
constexpr int percentPerCoinFlight = 10;
/// The count of semitones at which a sound has its own pitch.
constexpr int naturalPitchCount = 12;

constexpr int maxCrackerNum = 10;
constexpr auto crackerSeName = "randomize_4";
constexpr float crackerIntervalFT = 0.25f;
constexpr float crackerPitchStep = 0.25f;
constexpr float crackerMargin = -4;
/// A cracker shoots upwards, so it starts this much lower.
constexpr float crackerDrop = 2;

} // namespace

void BattleResult::Awake()
{
    Instance = this;
    Device::Current().HoldQuitWhile([] { return GameController::isBattleUnpaid; });
    UtilityTool::SetCanvasGroup(panel, false);
    progressBarDefaultPos = progressBar->AnchoredPosition();
    resultFighterIcon->SetEnabled(false);
    LanguageManager::RegisterText({bodyLabel, confirmButtonLabel, titleLabel, bonusTotalLabel});
}

void BattleResult::OnExitBattle()
{
    continueStat.OnResumeBattle();
    continueStat.hasBoughtContinue = false;
}

void BattleResult::Display(LAYOUT layout)
{
    const bool isResult = layout == LAYOUT::Result;
    UtilityTool::SetCanvasGroup(panel, layout != LAYOUT::Default, true, panelFadeSeconds, 0, true);
    UtilityTool::SetCanvasGroup(dialogueCnvsGrp, layout == LAYOUT::Continue);
    UtilityTool::SetCanvasGroup(resultDialogCnvsGrp, isResult);
    progressBar->SetAnchoredPosition(isResult ? progressBarResultPos : progressBarDefaultPos);
    resultFighterIcon->SetEnabled(isResult);
    pBarFighterIcon->SetEnabled(!isResult);
    titleLabel->SetText("");
}

Routine BattleResult::Result()
{
    isShowingResult = true;
    isResultConfirmed = false;
    Display(LAYOUT::Result);
    // A boss's gauge may have taken the bar's place.
    progressBar->Owner().SetActive(true);
    confirmButtonLabel->SetText(LanguageManager::Get(WORD_KEY::_claim));
    if (GameController::hasBattlePaused)
        PauseAndResumeBattle::Instance->Resume();

    BreakDstRecord();
    AnimateResult();
    DrawResult();
    while (!isResultConfirmed) {
        // A quit waits for the battle to be paid, so the result takes what it has counted so far.
        if (Device::Current().IsQuitRequested())
            PressConfirm();
        else
            AddFlightBonus();
        co_await NextFrame();
    }
    OnExitResultDialog();
}

void BattleResult::BreakDstRecord()
{
    const DstRecord& stored = GameController::univProgress.dstRecord;
    reachedRecord = {GameController::CurrentZoneIndex(),
                     FloorToInt(ProgressIndicator::metaSectorProgressValue_MSec * 100)};
    hasBrokenProgressRecord = reachedRecord.IsBetterThan(stored);
    destroyedBossNum = reachedRecord.BossNumFrom(stored);
}

void BattleResult::AnimateResult()
{
    const int zonesCompleted = GameController::CurrentZoneIndex() - BattleManager::Instance->startedZoneIndex_Battle;
    const float progress = ProgressIndicator::metaSectorProgressValue_MSec;
    const float fadeTime = GameController::FadeTime();

    ProgressIndicator::Instance->ShowProgress(resultFighterIcon->Owner(), 0);
    ghostImage->SetEnabled(false);
    countUp = {};
    ResultPerZone();

    flight = Tweens::NewSequence(this).OnRealTime();
    for (int zone = 0; zone < zonesCompleted; ++zone)
        flight.Then(FlyIcon(0, 1, fadeTime)).Call([this] { ResultPerZone(); });
    flight.Then(FlyIcon(0, progress, lastZoneFT * fadeTime * progress)).OnComplete([this, zonesCompleted] {
        ghostImage->SetEnabled(true);
        Run(SpawnCrackers(CrackerNum() - zonesCompleted - 1));
    });
}

Tween BattleResult::FlyIcon(float fromProgress, float toProgress, float seconds)
{
    return Tweens::Value(this, fromProgress, toProgress, seconds, [this](float progress) {
        ProgressIndicator::Instance->ShowProgress(resultFighterIcon->Owner(), progress);
    });
}

void BattleResult::ResultPerZone()
{
    // The zone that the icon has just crossed is paid to its end, which no frame may have seen. The next zone starts
    // at the bar's left end at once, so that what the icon passes of it in this same frame is paid as well.
    if (countUp.zonesBegun > 0) {
        AddFlightBonus();
        ProgressIndicator::Instance->ShowProgress(resultFighterIcon->Owner(), 0);
    }
    const int zone = BattleManager::Instance->startedZoneIndex_Battle + countUp.zonesBegun;
    const int lastZone = GameController::CurrentZoneIndex();
    GameController::UpdateSectorLabel(zone, false);
    ProgressIndicator::Instance->bossIconImg->SetEnabled(destroyedBossNum > 0 && zone + destroyedBossNum >= lastZone);

    countUp.percent = 0;
    countUp.bonusPerPercent = firstZoneBonusPerPercent * GameController::DoubleClampedPow(bonusGrowthPerZone, zone) *
                              GameController::GetPerkValue(PerkType::MltplyBonusGain);
    countUp.battleCoinValue = zone == lastZone ? GameController::PerkedBattleCoinValue()
                                               : countUp.bonusPerPercent * battleCoinValueAsProgress;

    const float pitch = UtilityTool::GetPitchFromCount(naturalPitchCount + 2 * countUp.zonesBegun);
    AudioManager::PlaySE_Pitch("bgm_fanfare_1", 0, pitch);
    ++countUp.zonesBegun;
    Run(SpawnCrackers(1));
}

int BattleResult::IconPercent() const
{
    return CeilToInt(ProgressIndicator::ProgressFromLocalPosX(resultFighterIcon->Owner().LocalPosition().x) * 100);
}

/// Every whole percent that the icon passes pays once, however many frames it takes to pass it: a machine that draws
/// the count-up in fewer frames pays as much. Going back to the start of the next zone pays nothing.
void BattleResult::AddFlightBonus()
{
    const int percent = IconPercent();
    const int passed = percent - std::exchange(countUp.percent, percent);
    if (passed <= 0)
        return;

    countUp.progressBonus += countUp.bonusPerPercent * passed;
    DrawResult();
    if (percent / percentPerCoinFlight > (percent - passed) / percentPerCoinFlight)
        GameController::Vfx_UsingFund(1, resultFighterIcon->Owner().Position(),
                                      bonusTotalLabel->GetRect().WorldCenter(), true);
}

double BattleResult::BossBonus() const
{
    return bossValueAsProgress * countUp.bonusPerPercent * destroyedBossNum;
}

double BattleResult::BattleCoinBonus() const
{
    return GameController::battleCoinNum * countUp.battleCoinValue;
}

/// What the result has counted joins the battle, which the ending pays and saves in this same frame.
void BattleResult::PressConfirm()
{
    if (std::exchange(isResultConfirmed, true))
        return;
    flight.Kill();
    GameController::currentScore += BossBonus();
    GameController::currentScore += countUp.progressBonus;
    // Not before now: a record saved without its bonus would never pay for those bosses again.
    if (hasBrokenProgressRecord)
        GameController::univProgress.dstRecord = reachedRecord;
}

void BattleResult::OnExitResultDialog()
{
    Display(LAYOUT::Default);
    ghostImage->SetEnabled(true);
    StopRoutines();
    for (const Ref<Object>& cracker : std::exchange(totalCrackers, {})) {
        if (cracker)
            cracker->SetActive(false);
    }
    AudioManager::StopSE(crackerSeName);
    isShowingResult = false;
}

int BattleResult::CrackerNum() const
{
    const BattleManager& battle = *BattleManager::Instance;
    const int earned = 1 + (hasBrokenProgressRecord || battle.isHighScorePlay) + battle.HasReturnedAlive();
    return std::min(std::max(earned, destroyedBossNum), maxCrackerNum);
}

/// The first of a result is a rain of paper over the whole screen.
Routine BattleResult::SpawnCrackers(int count)
{
    for (int i = 0; i < count && std::ssize(totalCrackers) < CrackerNum(); ++i) {
        const float echoPitch = 1 + crackerPitchStep * static_cast<float>(totalCrackers.size());
        AudioManager::PlaySE_Pitch(crackerSeName, 0, echoPitch + crackerPitchStep);
        if (totalCrackers.empty()) {
            totalCrackers.push_back(PrefabAtlas::Spawn(VfxTag::vfxFallingPaper));
        } else {
            const Vec3 position = UtilityTool::GetRandomWorldPosInScreen(crackerMargin) - Axis::forward * crackerDrop;
            totalCrackers.push_back(PrefabAtlas::Spawn(VfxTag::VfxCracker, position));
            AudioManager::PlaySE_Pitch(crackerSeName, GameController::FadeTime(), echoPitch);
        }
        co_await RealSeconds(crackerIntervalFT * GameController::FadeTime());
    }
}

} // namespace outgrow
