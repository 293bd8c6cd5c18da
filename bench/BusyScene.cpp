#include "bench/Frames.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace bench {
namespace {

using namespace engine;

class Glider : public Behaviour {
    COMPONENT(Glider, Behaviour)

    void Update() override { Owner().Move(Axis::forward * Time::Delta()); }

    /// Wakes in every frame, and keeps starting and ending a nested routine.
    Routine Patrol()
    {
        for (;;)
            co_await Leg();
    }

    /// Keeps one tween running, by starting the next as each ends.
    void Pulse(float seconds)
    {
        Tweens::Scale(Owner(), 3 - Owner().LocalScale().x, seconds).OnComplete([this, seconds] { Pulse(seconds); });
    }

private:
    Routine Leg()
    {
        for (int frame = 0; frame < 10; ++frame)
            co_await NextFrame();
    }
};

/// 5,000 moving objects, 1,000 routines and 1,000 tweens.
void BusyScene(benchmark::State& state)
{
    HeadlessSession session;
    for (int i = 0; i < 5000; ++i) {
        Glider& glider = Scene::Create("Glider").Add<Glider>();
        if (i % 5 == 0)
            glider.Run(glider.Patrol());
        if (i % 5 == 1)
            glider.Pulse(i % 2 == 0 ? 0.5f : 1);
    }
    MeasureFrames(state, session);
}
BENCHMARK(BusyScene)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
