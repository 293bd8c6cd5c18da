/*
 * Pins the generator down in two ways: exact values for a few seeds, and statistics over many. The
 * golden vectors use the shared Random, while the other tests make a RandomStream for each seed.
 * Seeds are fixed in the statistical tests, so their results repeat from run to run and the
 * tolerances cannot fail by chance.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {

constexpr int seedCount = 100'000;

// If this fails, every universe that players have saved or shared has changed.
TEST(Random, MatchesTheGoldenVectors)
{
    const struct {
        int seed;
        float value;
        int integer;
        float ranged;
        glm::vec3 inSphere, onSphere;
        glm::vec2 inCircle;
    } vectors[] = {
        {0,
         0.809660912f,
         152,
         -1.65365314f,
         {0.348179817f, -0.262825012f, -0.202879906f},
         {0.0541431904f, 0.348709464f, 0.935665727f},
         {0.887599349f, -0.15591383f}},
        {1,
         0.0232505817f,
         148,
         2.66553593f,
         {-0.740237236f, -0.225384712f, -0.190564156f},
         {0.181369007f, -0.808371902f, 0.560035884f},
         {0.0236608982f, -0.00342941284f}},
        {-7,
         0.802549303f,
         603,
         -0.564522386f,
         {0.486236572f, -0.332924843f, -0.0778160095f},
         {-0.596243858f, 0.106958032f, 0.795646429f},
         {-0.118808746f, 0.760460258f}},
        {2147483647,
         0.810732484f,
         498,
         1.7965169f,
         {0.616815567f, -0.480398178f, -0.254350662f},
         {-0.806571066f, -0.128731251f, 0.576949954f},
         {0.721264482f, -0.603741765f}},
    };
    for (const auto& expected : vectors) {
        // The six draws follow one Seed in the order of the fields. Keep that order, since the
        // recorded values belong to it.
        Random::Seed(expected.seed);
        EXPECT_EQ(Random::Value(), expected.value);
        EXPECT_EQ(Random::Int(-5, 1000), expected.integer);
        EXPECT_EQ(Random::Float(-2, 3), expected.ranged);
        EXPECT_EQ(Random::InSphere(), expected.inSphere);
        EXPECT_EQ(Random::OnSphere(), expected.onSphere);
        EXPECT_EQ(Random::InCircle(), expected.inCircle);
    }
}

TEST(Random, NeighbouringSeedsGiveIndependentRuns)
{
    // runs[k] counts the seeds whose first k + 1 draws all fall below 0.77. For independent draws
    // that share is 0.77 to the power k + 1, for example 0.593 for two.
    constexpr int longestRun = 12;
    int runs[longestRun] = {};
    int bothNeighboursLow = 0;
    for (int seed = 0; seed < seedCount; ++seed) {
        RandomStream stream(seed);
        for (int k = 0; k < longestRun && stream.Value() < 0.77f; ++k)
            ++runs[k];
        // A new stream for each term makes both values first draws, and two independent halves
        // give a quarter.
        bothNeighboursLow += RandomStream(seed).Value() < 0.5f && RandomStream(seed + 1).Value() < 0.5f;
    }
    for (int k = 0; k < longestRun; ++k)
        EXPECT_NEAR(runs[k] / double{seedCount}, std::pow(0.77, k + 1), 0.005);
    EXPECT_NEAR(bothNeighboursLow / double{seedCount}, 0.25, 0.005);
}

TEST(Random, KindsOfDrawAfterTheSameSeedAreIndependent)
{
    int cells[4][4][4] = {};
    for (int seed = 0; seed < seedCount; ++seed) {
        // The factor just under 4 keeps the index at 3 even if the value reaches 1.
        const auto value = static_cast<int>(RandomStream(seed).Value() * 3.9999f);
        // Heights of uniform points on a sphere are themselves uniform, so four equal slices get
        // equal shares.
        const auto height = static_cast<int>((RandomStream(seed).OnSphere().y + 1) * 1.9999f);
        ++cells[value][RandomStream(seed).Int(0, 4)][height];
    }
    // The divisions unpack i into three indices, so 27 is cell [1][2][3]. Each cell expects 1562.5
    // seeds with a standard deviation near 39, which puts 160 at about four deviations.
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(cells[i / 16][i / 4 % 4][i % 4], seedCount / 64.0, 160);
}

TEST(Random, FirstSpherePointsOfTheBackgroundSeedsLieAboveTheEquator)
{
    for (const int seed : {0, 1, 2})
        EXPECT_GT(RandomStream(seed).OnSphere().y, 0);
}

TEST(Random, HandlesEmptyReversedAndHugeRanges)
{
    RandomStream stream;
    EXPECT_EQ(stream.Int(3, 3), 3);
    // A reversed range gives its first bound, as an empty one does.
    EXPECT_EQ(stream.Int(3, -3), 3);
    EXPECT_EQ(stream.Float(2, 1), 2);
    int negatives = 0;
    // The width of this range does not fit an int. About half of the draws should be negative, and
    // a width that overflowed would upset that share.
    for (int i = 0; i < 1000; ++i)
        negatives += stream.Int(INT_MIN, INT_MAX) < 0;
    EXPECT_NEAR(negatives, 500, 60);
}

} // namespace engine
