/*
 * Builds particle systems from short descriptions and checks how many particles are alive after a
 * given time. The first test calls Advance itself to choose the step length, while the others run
 * the fixture's frames, so that switching an object off and on and the shared random generator
 * come into play.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Make.h"

namespace engine {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsAlikeAtAnyStepLength)
{
    // Emission begins at time zero, so rate 10 gives particles at 0, 0.1 and so on up to 3.0,
    // which makes 31. A loop of 0.4 s starts eight passes of 5, hence 40. A delay eats into the
    // duration: 15 particles from 0.5 s until 2 s, plus the burst of 3, make 18.
    const struct {
        const char* yaml;
        int aliveAfterThreeSeconds;
    } cases[] = {
        {"{loop: true, layers: {a: {rate: 10, lifetime: 9}}}", 31},
        {"{loop: true, duration: 0.4, layers: {a: {burst: 5, lifetime: 9}}}", 40},
        {"{duration: 2, layers: {a: {rate: 10, delay: 0.5, lifetime: 9}, b: {burst: 3, delay: 1, lifetime: 9}}}", 18},
        {"{loop: true, layers: {a: {burst: 7, lifetime: 0}}}", 7},
        {"{loop: true, prewarm: true, lifetime: 2, layers: {a: {rate: 1, lifetime: 10}}}", 20},
        {"{playOnEnable: false, layers: {a: {burst: 7, lifetime: 9}}}", 0},
    };
    for (const auto& [yaml, alive] : cases) {
        // The 3.05 s end midway between two emissions at rate 10, so rounding over 500 steps
        // cannot tip the count.
        for (const int steps : {1, 7, 500}) {
            auto& system = Make<ParticleSystem>(yaml);
            for (int step = 0; step < steps; ++step)
                system.Advance(3.05f / float(steps));
            EXPECT_EQ(system.ParticleCount(), alive) << yaml << " in " << steps;
        }
    }
}

TEST_F(ParticleSystemTest, APooledEffectRunsOutAndStartsAfresh)
{
    auto& system = Make<ParticleSystem>("{duration: 5, layers: {a: {burst: 4, lifetime: 0.5}}}");
    for (int use = 0; use < 2; ++use) {
        EXPECT_TRUE(system.IsAlive());
        RunSeconds(0.4f);
        EXPECT_EQ(system.ParticleCount(), 4);
        RunSeconds(0.2f);
        EXPECT_FALSE(system.IsAlive());
        system.Owner().SetActive(false);
        system.Owner().SetActive(true);
    }

    system.loop = true;
    system.duration = 0.3f;
    RunSeconds(3);
    system.loop = false;
    EXPECT_TRUE(system.IsAlive());
    // Long enough for the rest of a 0.3 s pass and a full 0.5 s lifetime after it.
    RunSeconds(0.9f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, LeavesTheSeededGeneratorAlone)
{
    Random::Seed(7);
    Make<ParticleSystem>("{layers: {a: {burst: 50, shape: Sphere, speed: [1, 2]}}}");
    RunFrames(2);
    // A fresh stream's first value matches only if emitting 50 random particles drew nothing from
    // the shared generator.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

} // namespace
} // namespace engine
