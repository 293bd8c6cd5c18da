/*
 * Runs the waves of one sector. On enabling, it creates a spawner for each wave, fits it to the
 * difficulty and starts a timed routine that will let it in. `Update` then lets the next wave in
 * early once those before it have finished, and asks for a new sector when few enough waves are
 * still at work. Until then it also sends in coin boxes, reapers and flowers, which don't count as
 * waves. `nextSpawnerIndex` ties this together: it is the number of waves let in, and `Update`
 * does little while it is zero.
 */
#include "battle/waves/WaveController.h"

#include "audio/AudioManager.h"
#include "battle/EnemyDensity.h"
#include "battle/waves/Spawner.h"
#include "battle/waves/SpawnerModifier.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "universe/CleanSectorAfterBattle.h"

namespace outgrow {
namespace {

using enum SPAWNER_NAMES;

/// A boss waits until no more enemies than this are at work; by difficulty.
constexpr std::array bossAppearingEnemyNum_LowerLim{16, 18, 20, 24, 24, 24, 28, 48};
constexpr std::array bossAlertDelaysFT{0.0f, 2.0f, 4.0f};
/// A wave counts as at work for this long before any of it has appeared.
constexpr float waveGraceFT = 2;
/// A change of sector counts as this much activity, so that it calls no flowers.
constexpr float sectorChangeActivityFT = 4;

constexpr float firstCoinBoxSeconds = 20;
constexpr float coinBoxSeconds = 5;

constexpr float smallestShip = GameController::REAL_PLAYER_SCALE_MAG_LOW_LIM;
constexpr float reapedBelowScale = 2 * smallestShip;
constexpr float longestReaperWaitFT = 8;

constexpr float bigFlowersAbove = 0.9f;
constexpr float middleFlowersAbove = 0.5f;

int BossGate(const Spawner& boss)
{
    // `at` throws if the difficulty lies outside the table. A great flower halves the gate, for
    // example from 24 to 12.
    const int gate = bossAppearingEnemyNum_LowerLim.at(static_cast<size_t>(GameController::Difficulty_Msec()));
    return boss.enemyLists[0].name == EnemiesTag::enemyFlowerGreat ? gate / 2 : gate;
}

} // namespace

REGISTER_COMPONENT(WaveController);

const Object* WaveController::LoadSpawner(SPAWNER_NAMES name)
{
    // The enumerator's name is also the template's file name, so the two must be renamed together.
    return LoadTemplate(fmt::format("Prefabs/Spawners/{}", NameOf(name)));
}

Spawner& WaveController::GenerateSpawner(SPAWNER_NAMES name)
{
    return Instantiate(*Ref<const Object>(LoadSpawner(name))).Require<Spawner>();
}

void WaveController::Awake()
{
    leastDuration = GameController::ChangingSectorTime();
    if (GameController::isBossMap)
        leastDuration *= GameController::cstBossMultiplier;
    crossFadeWaitTime = WaitFTBeforeCrossfade * GameController::FadeTime();
}

void WaveController::OnEnable()
{
    isRequestedNewSector = false;
    // Reset before the waves are set up, because `Activate` tells the first wave by this index.
    nextSpawnerIndex = 0;
    birthSectorNumber = GameController::sectorIndex;

    float startTime = 0;
    for (int index = 0; index < std::ssize(waveProcess); ++index) {
        SetUpWave(index, startTime);
        // Start times add up: durations of 4, 6 and 5 start the waves at 0, 4 and 10 fade times.
        startTime += waveProcess[index].durationFT * GameController::FadeTime();
        if (waveProcess[index].spawner->IsForBoss()) {
            for (const float delayFT : bossAlertDelaysFT)
                AudioManager::PlaySE("se_alert", delayFT * GameController::FadeTime());
        }
    }
}

void WaveController::SetUpWave(int index, float startTime)
{
    Wave& wave = waveProcess[index];
    wave.spawner = GenerateSpawner(ChooseSpawner(index));
    // Makes the spawner a sibling of the controller, not a child, since the controller later
    // switches its own object off.
    wave.spawner->Owner().SetParent(Owner().Parent(), Keep::LocalPose);
    SpawnerModifier::MakeUpNormalSpawnerFromDifficulty(*wave.spawner, GameController::Difficulty_Msec());
    wave.spawner->isMirroredByYZPlane = wave.isMirror;
    wave.startTime = startTime;
    wave.activation = Run(Activate(index, startTime));
}

SPAWNER_NAMES WaveController::ChooseSpawner(int index) const
{
    const std::vector<SPAWNER_NAMES>& candidates = waveProcess[index].spawnerNames;
    const int count = static_cast<int>(candidates.size());
    if (count < 2 || GameController::universeNumber_Univ == 0)
        return candidates.at(0);

    Random::Seed(Wrap(int64_t{UtilityTool::GetInitStateSeed()} + index));
    // The draw follows the sector's seed and the wave's index, so a wave gets the same template
    // each time. On boss maps a second draw, wider at higher difficulty, is added and the sum
    // wraps: with four candidates, 3 plus 1 gives 0.
    int choice = Random::Int(0, count);
    if (GameController::isBossMap) {
        const int difficulty = static_cast<int>(GameController::Difficulty_Msec());
        choice += Random::Int(0, std::min(count, difficulty + 1));
    }
    // Moves the generator off the sector's seed, so later draws don't follow from this choice.
    Random::Seed(Time::FrameCount());
    return candidates[choice % count];
}

Routine WaveController::Activate(int index, float wait)
{
    // Even the first wave lets a frame pass, in which the new sector is put in its place and begins to change scale.
    if (wait > 0 || nextSpawnerIndex == 0)
        co_await Seconds(wait);
    if (nextSpawnerIndex == 0)
        co_await While([] { return GameController::isAnySectorChangingScale; });

    const Ref<Spawner> spawner = waveProcess[index].spawner;
    // Must precede the gate, which reads the name in the first list to recognise a great flower.
    spawner->NameGenericBoss();
    if (spawner->IsForBoss())
        co_await Until([gate = BossGate(*spawner)] { return GameController::workingEnemyNum <= gate; });
    spawner->Owner().SetActive(true);
    for (Object* child : spawner->Owner().Children())
        child->SetActive(true);

    GameController::noEnemyAppearingLimitDate = waveProcess[index].startTime + waveGraceFT * GameController::FadeTime();
    // Counted only once the wave is in, so a boss held at its gate is not yet among the waves let
    // in.
    ++nextSpawnerIndex;
}

void WaveController::Update()
{
    // Counted down before the early returns, because `RequestNewSector` still waits on it after
    // the waves are spent.
    leastDuration -= Time::Delta();
    if (nextSpawnerIndex == 0 || GameController::isBossInDestruction || GameController::isWarmingUpApp)
        return;

    if (AreWavesSpent()) {
        // The exchange lets only the first such frame start the request. The controller stays on
        // until the sector index has moved, and in the meantime sends in nothing more.
        if (!std::exchange(isRequestedNewSector, true))
            Run(RequestNewSector());
        if (GameController::sectorIndex != birthSectorNumber)
            Owner().SetActive(false);
        return;
    }
    CallNextWaveIfAllFinished();
    // Takes the coins and clears the count in one step, so one box holds them all and the next
    // frame makes no second one.
    if (GameController::scheduledBattleCoinNum > 0)
        SetUpCoinBox(std::exchange(GameController::scheduledBattleCoinNum, 0));
    if (AreReapersNeeded())
        Run(SetUpReapers());
    if (EnemyDensity::shouldSpawnFlowers)
        SetUpFlowers();
}

bool WaveController::AreWavesSpent() const
{
    // A wave not yet let in isn't idle, so it counts as at work and holds the sector.
    const auto isAtWork = [](const Wave& wave) { return wave.spawner && !wave.spawner->isIdle; };
    return std::ranges::count_if(waveProcess, isAtWork) <= spawnersNumAfterCrossfade;
}

void WaveController::CallNextWaveIfAllFinished()
{
    // A spawner that is gone counts as finished. Only waves already let in are looked at.
    const auto isFinished = [](const Wave& wave) { return !wave.spawner || wave.spawner->isFinishedMainTask; };
    if (nextSpawnerIndex >= std::ssize(waveProcess) ||
        !std::ranges::all_of(std::span(waveProcess).first(nextSpawnerIndex), isFinished))
        return;
    Wave& next = waveProcess[nextSpawnerIndex];
    // Stops the timed routine first, or it would let the same wave in again and advance the index
    // twice. Later waves keep their own times.
    next.activation.Stop();
    next.activation = Run(Activate(nextSpawnerIndex, 0));
}

Routine WaveController::RequestNewSector()
{
    EnemyDensity::totalElapsedLifeTimeFT += sectorChangeActivityFT * GameController::FadeTime();
    if (crossFadeWaitTime > 0)
        co_await Seconds(crossFadeWaitTime);
    co_await While([this] { return leastDuration > 0; });
    GameController::isNewSectorRequested = true;
}

/// Unlike a wave, it keeps its template's place and size in the world, however the sector is scaled.
Spawner& WaveController::GenerateExtra(SPAWNER_NAMES name) const
{
    Spawner& spawner = GenerateSpawner(name);
    spawner.Owner().SetParent(Owner().Parent());
    return spawner;
}

void WaveController::SetUpCoinBox(int coins) const
{
    ++GameController::univProgress.coinBoxAppeared;
    // The increment comes first, so only the very first box gives the longer extension.
    const bool isFirstEver = ++GameController::stats.coinBoxAppeared == 1;
    GameController::rawTime_ExternalExtender += isFirstEver ? firstCoinBoxSeconds : coinBoxSeconds;
    Spawner& spawner = GenerateExtra(AIA_CoinBox);
    // Set before activation, so that the spawner has the coins when it hands them to its enemy.
    spawner.battleCoinNum = coins;
    spawner.Owner().SetActive(true);
}

bool WaveController::AreReapersNeeded() const
{
    return !isReaperCalled && GameController::realPlayerScaleMag < reapedBelowScale &&
           GameController::elapsedRealBattleTime > GameController::ChangingSectorTime();
}

/// The smaller the ship, the faster they come.
Routine WaveController::SetUpReapers()
{
    // Set before the wait, during which `Update` would otherwise start the routine again.
    isReaperCalled = true;
    co_await Seconds(GameController::FadeTime());

    // The cube makes the wait fall steeply: at twice the smallest ship the size is 2/3 and the
    // wait about 2.4, at the smallest 1/3 and about 0.3.
    const float size = GameController::realPlayerScaleMag / (3 * smallestShip);
    Spawner& hunters = GenerateExtra(AIB_Reaper);
    Spawner& ramblers = GenerateExtra(AIC_ReaperRamble);
    for (Spawner* spawner : {&hunters, &ramblers}) {
        spawner->spawnWaitFT = longestReaperWaitFT * size * size * size;
        spawner->Owner().SetActive(true);
    }
    hunters.Owner().Add<CleanSectorAfterBattle>().toBeKilled = {hunters.Owner(), ramblers.Owner()};
}

void WaveController::SetUpFlowers() const
{
    const float lot = Random::Value();
    // The higher bound is tested first, since such a lot passes both: about one in ten is big,
    // four in ten middle and the rest small.
    const SPAWNER_NAMES name = lot > bigFlowersAbove      ? AIF_FallingFlowersBig
                               : lot > middleFlowersAbove ? AIE_FallingFlowersMiddle
                                                          : AID_FallingFlowers;
    GenerateExtra(name).Owner().SetActive(true);
}

} // namespace outgrow
