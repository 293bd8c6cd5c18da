/*
 * Runs the target on the preparation screen and gathers the fund earned while the game is away.
 * Shots enter through GetDamage and add up in frameDamage; Update settles the sum once a frame,
 * pays for it, and disposes of the target when it is dead or the sector has changed. A timer then
 * calls SpawnEnemy, which reuses the same scene object. Hit points, stock, state and idle fund
 * live in GameController::univProgress, while the timers and the sums not yet settled stay in the
 * component.
 */
#include "economy/IdleEnemy.h"

#include "battle/CoinVfx.h"
#include "battle/waves/Gap.h"
#include "core/UtilityTool.h"
#include "core/components/VfxCube.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "results/DailyPlay.h"
#include "services/AdManager.h"
#include "text/FormatNumber.h"

namespace outgrow {

REGISTER_COMPONENT(IdleEnemy);
REGISTER_OPERATION(IdleEnemy, PressIdleFund);

namespace {

constexpr double baseHp = 1000;
constexpr double baseScore = 10;
/// Of the whole stock.
constexpr double leastPaymentShare = 0.1;
constexpr float respawnFT = 2;

const Vec3 station{0, 0, 13};
const Vec3 swayReach{0.8f, 0, 0};
constexpr float swayFT = 4;
constexpr int swayLoops = 1'000'000;
constexpr float initScale = 1.4142f;
constexpr float leastSizeFactor = 0.25f;
constexpr float largestSizeFactor = 4;
constexpr float huePerZone = 0.01999f;

constexpr float adsCoinTryChance = 0.6666f;
/// Besides this chance, a coin grows likelier as the target falls below half its hit points.
constexpr float adsCoinFlatChance = 0.05f;

constexpr double battleCoinsPerIdleHour = 2;
/// The button shows once the earnings pass both this sum and this share of the high score.
constexpr double leastIdleFund = 100;
constexpr double leastIdleFundShare = 0.1;
constexpr int idleFundSprites = 30;

std::string NowText()
{
    return UtilityTool::UtcDateToString(DateTime::UtcNow());
}

/// Where the fund that it pays flies: the menu's fund counter, where the player sees the sum arrive. The battle's own
/// target lies lower, under the battle's counter, which these screens do not show.
Vec3 ScoreItemTarget()
{
    return GameController::FundDisplayerWorldPos();
}

} // namespace

IdleEnemy::SaveData& IdleEnemy::Data_Univ()
{
    return GameController::univProgress.idleEnemyData;
}

double IdleEnemy::HpRatio()
{
    // Data that has not held a target yet has 0 in both fields; the floor of 1 turns that into 0
    // instead of a division by zero.
    return Data_Univ().currentHp / std::max(1.0, Data_Univ().initHp);
}

void IdleEnemy::Update()
{
    const bool isInMainMenu = GameController::gameState == GAME_STATE::MainMenu;
    if (isInMainMenu)
        UpdateIdleFundButton();

    if (isInMainMenu && PrepareBattle::IsPreparingBattle()) {
        // The first visit replaces whatever target was saved. Later targets come from the timer in
        // Dispose.
        if (!std::exchange(hasSpawned, true))
            SpawnEnemy();
        UpdateDamage();
        UpdateHpBar();
        UpdateSize();
    } else if (targetObj) {
        // Repeated in every such frame; SetTarget ignores a request for the state it is already
        // in.
        SetTarget(false);
    }
}

bool IdleEnemy::GetDamage(double damage)
{
    if (Data_Univ().currentHp <= 0)
        return false;
    // Shots of one frame are summed and settled together, so further ones are still accepted after
    // the sum has passed the hit points left.
    frameDamage += damage;
    return true;
}

void IdleEnemy::SetTarget(bool isActive)
{
    if (!targetObj) {
        targetObj = Instantiate(*targetPrefab);
        targetObj->SetActive(isActive);
        // The saved state was that of the last run's target.
        Data_Univ().state = STATE::None;
    }
    const STATE state = isActive ? STATE::ShowUp : STATE::Exiting;
    // A repeated request must not restart the flight. A fresh object was just set to None, which
    // differs from both requests, so its first flight gets through.
    if (std::exchange(Data_Univ().state, state) == state)
        return;

    // Both move the same object, so an old flight or sway would pull against the new one.
    movement.Kill();
    sway.Kill();
    const float fadeTime = GameController::FadeTime();
    movement = Tweens::NewSequence(this);
    if (isActive) {
        targetObj->SetActive(true);
        targetObj->SetPosition(PrepareBattle::playerExitBattle_TargetWorldPos);
        // From the middle to one side is 0.8 units in 2 fade times, then from side to side 1.6
        // units in 4. The sway is created in the callback because it starts from where the target
        // stands by then.
        movement.Then(Tweens::Move(targetObj, station, fadeTime))
            .Then(Tweens::Move(targetObj, station - swayReach, swayFT / 2 * fadeTime))
            .Call([this, fadeTime] {
                sway = Tweens::Move(targetObj, station + swayReach, swayFT * fadeTime)
                           .SetEase(Ease::Linear)
                           .SetLoops(swayLoops, Loop::Yoyo);
            });
    } else {
        const Vec3 exit = PrepareBattle::playerStartWorldPos - Axis::forward * targetObj->LocalScale().x;
        movement.Then(Tweens::Move(targetObj, exit, fadeTime)).Call([this] { targetObj->SetActive(false); });
    }
}

void IdleEnemy::SpawnEnemy()
{
    // The ship may have been launched since the last target fell.
    SetTarget(PrepareBattle::IsPreparingBattle());
    // The object exists from here on, as SetTarget has made it if there was none; Paint and the
    // scale need it.
    NewEnemy();
    Paint();
    targetObj->SetLocalScale(initScale);
}

void IdleEnemy::NewEnemy()
{
    SaveData& data = Data_Univ();
    data.bornSector = GameController::sectorIndex;
    data.initHp = data.currentHp = baseHp * GameController::GetHpMultiplier();
    data.initScoreStock = data.currentScoreStock =
        DailyPlay::IsCompetition() ? 0 : baseScore * GameController::GetScoreMultiplier();
    data.hasDroppedAdsCoin = false;
    data.saveDateUtcString = NowText();
}

void IdleEnemy::Paint() const
{
    const float hue = glm::fract(static_cast<float>(GameController::CurrentZoneIndex()) * huePerZone + Gap::gapHue);
    targetObj->ForEachInChildren<ModelRenderer>(
        [hue](ModelRenderer& body) {
            // The object serves one target after another. Starting again from the shared material
            // keeps the hue shifts and the loss of saturation from adding up.
            body.OwnMaterial() = body.SharedMaterial();
            UtilityTool::ShiftGlowRendererHue(body, hue);
            if (Gap::isGapSaturation)
                UtilityTool::ReduceGlowRendererSaturation(body);
        },
        Search::All);
}

void IdleEnemy::UpdateSize() const
{
    // A target born in sector 5 while the ship is in 6 gets the exponent -1, so it shrinks by the
    // growth of one sector. This shows while it flies away, since UpdateDamage disposes of it on
    // that change.
    const float outgrown = GameController::FloatClampedPow(GameController::sectorSizeUpByLevel_Univ,
                                                           Data_Univ().bornSector - GameController::sectorIndex);
    targetObj->SetLocalScale(initScale * Clamp(outgrown, leastSizeFactor, largestSizeFactor) *
                             GameController::sectorScaleModifierByPlayer);
}

void IdleEnemy::UpdateHpBar() const
{
    const double hp = Data_Univ().currentHp;
    hpBarGauge->SetFill(static_cast<float>(HpRatio()));
    hpBarLabel->SetText(hp > 0 ? FormatNumber::NumberNamedText(hp, *hpBarLabel) : "");
}

void IdleEnemy::UpdateDamage()
{
    SaveData& data = Data_Univ();
    // Without this, a dead target would be disposed of again in each frame, and the respawn timer
    // would start over without end.
    if (data.state == STATE::Exiting)
        return;

    const double damage = std::exchange(frameDamage, 0);
    data.currentHp -= damage;
    const bool isDead = data.currentHp <= 0;
    if (!isDead && ShouldDropAdsCoin())
        DropAdsCoin();
    if (damage > 0)
        GiveScore(isDead, damage);
    if (isDead || GameController::sectorIndex != data.bornSector)
        Dispose();
}

void IdleEnemy::GiveScore(bool isDead, double damage)
{
    SaveData& data = Data_Univ();
    // With a stock of 10 and 1000 hit points, a shot of 100 adds 10 * 0.1 * 0.75 = 0.75, which is
    // below the least payment of 1 and waits. A second one makes it 1.5, which is paid and leaves
    // 8.5.
    owedFund += data.initScoreStock * (damage / std::max(1.0, data.initHp)) * (1 - SaveData::lastShotBonusRate);
    if (!isDead && owedFund < data.initScoreStock * leastPaymentShare)
        return;

    const double owed = std::exchange(owedFund, 0);
    // The last shot takes the whole remaining stock. The owed sum is still part of that stock, so
    // it is not added on top.
    const double payment = isDead ? data.currentScoreStock : std::min(owed, data.currentScoreStock);
    data.currentScoreStock -= payment;
    if (payment < 1)
        return;
    GameController::AddFund(payment);
    GameController::Vfx_UsingFund(payment, targetObj->Position(), ScoreItemTarget(), false);
}

bool IdleEnemy::ShouldDropAdsCoin()
{
    if (Random::Value() >= adsCoinTryChance || !AdManager::Instance->IsTimeToAddIntrsttlAd() ||
        !DailyPlay::IsUnlocked(DailyPlay::RunType::CommonFighter))
        return false;
    const float draw = Random::Value();
    // From half the hit points upwards, 2 * HpRatio() is at least 1 and the flat chance alone
    // counts. At a quarter it is 0.5, so a draw below 0.05 or above 0.5 succeeds, about 55 in 100.
    return draw < adsCoinFlatChance || draw > 2 * HpRatio();
}

void IdleEnemy::DropAdsCoin() const
{
    if (Data_Univ().hasDroppedAdsCoin)
        return;
    AdManager& ads = *AdManager::Instance;
    if (const int added = ads.AddIntrsttlAdStock(1); added > 0) {
        // Set once a coin was really added, so a try that added none leaves the target its one
        // coin.
        Data_Univ().hasDroppedAdsCoin = true;
        CoinVfx::Show(CoinVfx::COIN::IdleCoinAdButton, added, targetObj->Position(),
                      ads.intrsttlAdButton->GetRect().WorldCenter());
    }
}

void IdleEnemy::Dispose()
{
    // This matters for a target that is left behind alive: GetDamage now refuses shots until the
    // next one is born.
    Data_Univ().currentHp = 0;
    owedFund = 0;
    SetTarget(false);
    respawn.Kill();
    respawn = Tweens::After(this, respawnFT * GameController::FadeTime(), [this] { SpawnEnemy(); });
}

void IdleEnemy::OnApplicationPause(bool isPaused)
{
    if (!isPaused) {
        EarnIdleFund();
        PrepareBattle::Instance->AfterEarnedBonus();
    }
    // Stamped after EarnIdleFund, which measures from the old stamp. On a pause it marks the start
    // of the absence.
    Data_Univ().saveDateUtcString = NowText();
    GameController::univProgress.Save();
}

void IdleEnemy::EarnIdleFund()
{
    SaveData& data = Data_Univ();
    const TimeSpan away = DateTime::UtcNow() - UtilityTool::DateStringToUtcDate(data.saveDateUtcString);
    // A clock that was set back earns nothing, and takes nothing.
    if (const double hours = away.TotalHours(); hours > 0) {
        // Parts of an hour count: 3.5 hours earn the value of 7 battle coins.
        const double earnings = battleCoinsPerIdleHour * GameController::PerkedBattleCoinValue() * hours;
        data.idleFund = std::min(data.idleFund + earnings, GameController::FUND_UPPER_LIMIT);
    }
}

void IdleEnemy::UpdateIdleFundButton() const
{
    const double fund = Data_Univ().idleFund;
    // At a high score of 5000 the fund must pass 500; at 800 the share is just 80, and the fixed
    // sum of 100 decides.
    const bool isWorthIt = fund > leastIdleFund && fund > leastIdleFundShare * GameController::highScore_Univ &&
                           !DailyPlay::IsCompetition();
    idleFundButton->Owner().SetActive(isWorthIt);
    if (isWorthIt)
        idleFundButtonLabel->SetText(UtilityTool::fundString +
                                     FormatNumber::NumberNamedText(fund, *idleFundButtonLabel));
}

void IdleEnemy::PressIdleFund()
{
    // Emptied as it is read, so a second press adds nothing.
    const double fund = std::exchange(Data_Univ().idleFund, 0);
    GameController::AddFund(fund);
    VfxCube::colorScore = fund / idleFundSprites;
    CoinVfx::Show(CoinVfx::COIN::Fund, idleFundSprites, idleFundButton->WorldCenter(), ScoreItemTarget());
    GameController::SaveFund();
    GameController::univProgress.Save();

    if (!std::exchange(GameController::gameProgress.hasAskedLocalNotification, true)) {
        GameController::SaveGameProgress();
        GameController::RequestNotification();
    }
}

} // namespace outgrow
