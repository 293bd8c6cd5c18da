#include "engine/render/WarmUp.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace bench {
namespace {

using Game = outgrow::GameController;

/// From an empty data folder, through the story and the demo, to the first battle that a player pays for.
constexpr std::string_view toOrdinaryBattle = R"(autopilot on
until logbook.battles == 1 30000
until battleSubstate == 2 30000
frames 120
)";

constexpr int heaviestWeaponGrade = 99;
constexpr size_t mostClones = outgrow::ShadowClones::cloneUpperLimNum;
/// The first sector of the zone whose backdrop takes longest to draw.
constexpr int busiestBackdropSector = 16;
constexpr float neverEndingSeconds = 1e9f;
constexpr int warmUpFrames = 60;
constexpr int bossArrivalFrames = 5 * engine::HeadlessSession::framesPerSecond;

/// A frame as the player sees it at 540x960: the time includes reading the picture back.
void DrawnFrame(playtest::Playtest& game)
{
    game.RunFrame();
    game.device.CaptureScreen();
}

/// The longest that one of its pictures keeps a frame waiting, which a player meets before the first battle.
double slowestWarmUpFrameMs = 0;

/// One game for all the benchmarks, in the order in which they are declared: class-level state outlives a game.
playtest::Playtest& OrdinaryBattle()
{
    static const auto game = [] {
        auto session = std::make_unique<playtest::Playtest>(playtest::Options{});
        std::istringstream script{std::string(toOrdinaryBattle)};
        session->PlayAndStay(script, "benchmark");
        Game::rawTime_ExternalExtender = neverEndingSeconds;
        // A player has seen the story, the demo and the menu by now, and the screen's frames have readied every
        // picture meanwhile; the playtest's captures leave that to the screen.
        while (!engine::WarmUp::IsDone()) {
            const auto start = std::chrono::steady_clock::now();
            DrawnFrame(*session);
            engine::WarmUp::Continue();
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            slowestWarmUpFrameMs = std::max(slowestWarmUpFrameMs, spent.count());
        }
        return session;
    }();
    return *game;
}

/// As the sector ring does when a sector's waves are spent, with a ship as large as that sector calls for.
void RequestSector(int sector)
{
    Game::sectorIndex = sector - 1;
    Game::isNewSectorRequested = true;
    Game::playerSizeLevel_InBattle = Game::GetSecNumAffectedByBoss(sector) * Game::myPow_Unv[0].neededLv / 5;
}

/// Times each frame by itself, so that the slowest ones show: the design's budgets are for the 99th percentile.
void MeasurePercentiles(benchmark::State& state, const std::function<void()>& frame)
{
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / 1000);
        milliseconds.push_back(spent.count());
    }
    std::ranges::sort(milliseconds);
    const auto percentile = [&](size_t percent) { return milliseconds[(milliseconds.size() - 1) * percent / 100]; };
    state.counters["p50ms"] = percentile(50);
    state.counters["p99ms"] = percentile(99);
    state.counters["maxms"] = percentile(100);
}

void DrawnOrdinaryBattle(benchmark::State& state)
{
    playtest::Playtest& game = OrdinaryBattle();
    for (int frame = 0; frame < warmUpFrames; ++frame)
        DrawnFrame(game);
    MeasurePercentiles(state, [&] { DrawnFrame(game); });
    state.counters["slowestWarmUpFrameMs"] = slowestWarmUpFrameMs;
}
BENCHMARK(DrawnOrdinaryBattle)->Iterations(900)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The frames from the end of a zone until the next one's backdrop stands: its slowest frame is the hitch, if any.
void EnteringTheBusiestZone(benchmark::State& state)
{
    playtest::Playtest& game = OrdinaryBattle();
    RequestSector(busiestBackdropSector);
    MeasurePercentiles(state, [&] { DrawnFrame(game); });
}
BENCHMARK(EnteringTheBusiestZone)->Iterations(180)->UseManualTime()->Unit(benchmark::kMillisecond);

void DrawnBattleOverTheBusiestBackdrop(benchmark::State& state)
{
    playtest::Playtest& game = OrdinaryBattle();
    MeasurePercentiles(state, [&] { DrawnFrame(game); });
}
BENCHMARK(DrawnBattleOverTheBusiestBackdrop)->Iterations(900)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The logic of the heaviest battle: top weapon grade, seven shadow clones and a boss, played by the autopilot.
void HeaviestBattleLogic(benchmark::State& state)
{
    playtest::Playtest& game = OrdinaryBattle();
    RequestSector((Game::sectorIndex / Game::bossSectorInterval_Univ + 1) * Game::bossSectorInterval_Univ);
    Game::playerWeaponGradeLevel_InBattle = heaviestWeaponGrade;
    Game::SetPlayerFireRateLevel(Game::playerFireRateLevelUpperLim);
    for (size_t clone = 0; clone < mostClones; ++clone)
        outgrow::PlayerController::Instance->CloneSelf();
    game.RunUntil([] { return Game::isBossMap && Game::workingEnemyNum > 0; });
    game.RunFrames(bossArrivalFrames);
    MeasurePercentiles(state, [&] { game.RunFrame(); });
    state.counters["enemies"] = Game::workingEnemyNum;
}
BENCHMARK(HeaviestBattleLogic)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
