#include "tests/enemies/ArenaTest.h"

#include <cmath>

namespace outgrow {
namespace {

using MoverTest = ArenaTest;

bool IsSineUp(int frame)
{
    return std::sin(static_cast<float>(frame)) > 0;
}

/// The first frame from `frame` on whose sine is positive.
int NextSineUp(int frame)
{
    while (!IsSineUp(frame))
        ++frame;
    return frame;
}

// Only random and sideways steering draw a rest cycle. Without one, the mover stops at the first frame whose sine is
// positive, however small; a cycle of 1 would wait for a sine of 0.625.
TEST_F(MoverTest, ARestingMoverWithoutACycleStopsAtTheFirstPositiveSine)
{
    const Ref<Enemy> crab = Place(EnemiesTag::enemyCrab);
    Mover& mover = crab->Owner().Require<Mover>();
    mover.defaultMoveType = MoveType::FreeMove;
    mover.isRestPeriodically = true;
    mover.initSpeed = 0.3f;
    // Set up on a frame whose sine is not positive, ahead of a small positive one.
    const auto isTelling = [](int setUp) {
        return !IsSineUp(setUp) && std::sin(static_cast<float>(NextSineUp(setUp))) < 0.625f;
    };
    while (!isTelling(Time::FrameCount() + 1))
        RunFrame();
    mover.SetEnabled(true);

    const int setUp = Time::FrameCount() + 1;
    const int firstRest = NextSineUp(setUp);
    float travelled = 0;
    for (int frame = setUp; frame < firstRest; ++frame) {
        RunFrame();
        travelled += 0.3f * Time::Delta();
    }
    RunFrames(30);
    EXPECT_NEAR(crab->Owner().Position().z, arena->Position().z - travelled, 1e-4);
}

} // namespace
} // namespace outgrow
