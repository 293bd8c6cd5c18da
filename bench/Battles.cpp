#include "battle/waves/Spawner.h"
#include "battle/waves/WaveController.h"
#include "bench/Frames.h"
#include "bench/GameBattle.h"
#include "engine/render/WarmUp.h"
#include "game/BattleManager.h"
#include "platform/headless/OffscreenContext.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"

namespace bench {
namespace {

using namespace outgrow;

/// Every sub-weapon at its highest grade.
constexpr int topWeaponGrade = PlayerWeapon::maxSubWeaponGrade * PlayerWeapon::weaponGradeCycle;
constexpr int shadowClones = 7;
/// Long enough for the boss to come in, and for the shots to fill the screen.
constexpr float warmUpSeconds = 8;

/// Lets the zone's boss in, as a boss map does, and lets in the next once the last has been destroyed, so that the
/// whole measure is a boss fight.
class BossGate {
public:
    void Frame()
    {
        constexpr int patienceFrames = 10 * GameBattle::framesPerSecond;
        if (BattleManager::Instance->isBossInPlay)
            hasArrived = true;
        else if ((hasArrived && !GameController::isBossInDestruction) || framesWaited++ == patienceFrames)
            Summon();
    }

private:
    void Summon()
    {
        hasArrived = false;
        framesWaited = 0;
        Destroy(stage);
        stage = Scene::Create("BossStage");
        stage->SetPosition({0, 0, GameController::stageBoundary.bottom});
        Object& spawner = WaveController::GenerateSpawner(SPAWNER_NAMES::ZAA_BossGeneric).Owner();
        spawner.SetParent(stage.Get());
        spawner.SetActive(true);
    }

    Ref<Object> stage;
    bool hasArrived = true;
    int framesWaited = 0;
};

/// The game's logic alone, in the heaviest battle there is: a ship at the top weapon grade with seven shadow clones,
/// all firing at a boss while the waves go on. Resident memory is read at the end, with its growth over the
/// minute.
void HeaviestBattle(benchmark::State& state)
{
    GameBattle game;
    GameController::myPow_Unv[POW_TYPE::WeaponG].level = topWeaponGrade;
    game.Launch();
    GameController::rawTime_ExternalExtender += 1e6f;
    for (int clone = 0; clone < shadowClones; ++clone)
        PlayerController::Instance->CloneSelf();
    BossGate bosses;
    const auto frame = [&] {
        bosses.Frame();
        game.RunFrame();
    };
    for (int warmUp = 0; warmUp < warmUpSeconds * GameBattle::framesPerSecond; ++warmUp)
        frame();

    const double residentBefore = ResidentMebibytes();
    int bossFrames = 0;
    MeasureEachFrame(state, [&] {
        frame();
        bossFrames += BattleManager::Instance->isBossInPlay;
    });
    state.counters["bossFrames"] = bossFrames;
    state.counters["weaponGrade"] = GameController::playerWeaponGradeLevel_InBattle;
    state.counters["objects"] = static_cast<double>(Scene::ObjectCount());
    state.counters["residentMiB"] = ResidentMebibytes();
    state.counters["residentGrowthMiB"] = ResidentMebibytes() - residentBefore;
}
BENCHMARK(HeaviestBattle)->Unit(benchmark::kMillisecond)->Iterations(60 * GameBattle::framesPerSecond);

/// An ordinary battle of a new player's first universe, drawn in every frame as on a screen. Reading the picture back
/// waits for the drawing to end.
void OrdinaryBattle(benchmark::State& state)
{
    engine::RequireOffscreenContext();
    GameBattle game;
    game.Launch();
    const auto frame = [&] {
        game.RunFrame();
        game.device.CaptureScreen();
    };
    // A screen's frames ready every picture behind the cover and the menu, once the first is shown; reading the
    // picture back leaves that to the screen.
    frame();
    while (!engine::WarmUp::IsDone())
        engine::WarmUp::Continue();
    for (int warmUp = 0; warmUp < warmUpSeconds * GameBattle::framesPerSecond; ++warmUp)
        frame();
    MeasureEachFrame(state, frame);
    state.counters["residentMiB"] = ResidentMebibytes();
}
BENCHMARK(OrdinaryBattle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20 * GameBattle::framesPerSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace bench
