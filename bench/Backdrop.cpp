#include "bench/Frames.h"
#include "engine/scene/Scene.h"
#include "platform/headless/OffscreenContext.h"

#include <fmt/format.h>

namespace bench {
namespace {

using namespace engine;

/// The first is the bare stage, against which the others are read.
constexpr std::string_view lands[] = {"",          "Home",         "Harbour",    "City",         "Storm",
                                      "Shore",     "Stratosphere", "Mesosphere", "Thermosphere", "KarmanLine",
                                      "Exosphere", "LowOrbit",     "OuterSpace", "Geostationary"};
/// As it is on a boss map, where most of it shows.
constexpr float shrunkScale = 0.35f;

/// One drawn frame of a backdrop's land.
void Backdrop(benchmark::State& state)
{
    RequireOffscreenContext();
    HeadlessSession session;
    Instantiate(*LoadTemplate("Prefabs/Stage/Lights"));
    Instantiate(*LoadTemplate("Prefabs/Stage/Cameras"));
    const std::string_view name = lands[state.range(0)];
    if (!name.empty()) {
        Object& land = Instantiate(*LoadTemplate(fmt::format("Prefabs/Backdrops/{}/Land", name)), {0, 0, -5}, {});
        land.SetLocalScale(shrunkScale);
        land.ForEachInChildren<Component>([](Component& part) { part.Owner().layer = Layer::Named("BG_Particles"); });
    }
    session.RunSeconds(1);
    session.device.CaptureScreen();

    state.SetLabel(std::string(name));
    for ([[maybe_unused]] auto frame : state)
        session.device.CaptureScreen();
}
BENCHMARK(Backdrop)
    ->DenseRange(0, std::size(lands) - 1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace bench
