#include "engine/render/CodeRegrowth.h"

namespace engine {
namespace {

constexpr size_t mebibyte = size_t(1) << 20;

TEST(CodeRegrowthTest, AsksOnceTheCodeHasGrownBackAndStoppedGrowing)
{
    CodeRegrowth regrowth;
    regrowth.Restart(100 * mebibyte);
    // Each reading in MiB, and whether it asks for a hand-back there.
    const std::pair<double, bool> readings[] = {
        {101, false},   // too little to be worth it
        {103.9, false}, // still less than enough
        {110, false},   // grown enough, but still growing: a run of compiles is under way
        {126, false},   // still growing
        {126.1, true},  // standing still
        {126.1, true},  // and it keeps asking until it is restarted
    };
    for (const auto& [reading, isAsked] : readings)
        EXPECT_EQ(regrowth.ShouldHandBack(size_t(reading * mebibyte)), isAsked) << reading << " MiB";

    // The hand-back left 2 MiB of other files resident: they do not count again.
    regrowth.Restart(102 * mebibyte);
    EXPECT_FALSE(regrowth.ShouldHandBack(102 * mebibyte));
    EXPECT_FALSE(regrowth.ShouldHandBack(105 * mebibyte));
    EXPECT_FALSE(regrowth.ShouldHandBack(105 * mebibyte));
    EXPECT_FALSE(regrowth.ShouldHandBack(107 * mebibyte));
    EXPECT_TRUE(regrowth.ShouldHandBack(107 * mebibyte));
}

} // namespace
} // namespace engine
