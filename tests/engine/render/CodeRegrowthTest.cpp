#include "engine/render/CodeRegrowth.h"

namespace engine {
namespace {

constexpr size_t base = size_t(100) << 20;
constexpr size_t enough = CodeRegrowth::enough;
constexpr size_t still = CodeRegrowth::stillness / 2;

TEST(CodeRegrowthTest, AsksOnceTheCodeHasGrownBackAndStoppedGrowing)
{
    CodeRegrowth regrowth;
    regrowth.Restart(base);
    // Each reading, and whether it asks for a hand-back there.
    const std::pair<size_t, bool> readings[] = {
        {base + enough / 4, false},        // too little to be worth it
        {base + enough - 1, false},        // still less than enough
        {base + enough * 2, false},        // grown enough, but still growing: a run of compiles is under way
        {base + enough * 5, false},        // still growing
        {base + enough * 5 + still, true}, // standing still
        {base + enough * 5 + still, true}, // and it keeps asking until it is restarted
    };
    for (size_t reading = 0; reading < std::size(readings); ++reading)
        EXPECT_EQ(regrowth.ShouldHandBack(readings[reading].first), readings[reading].second) << "reading " << reading;

    // The hand-back left other files' pages resident: they do not count again.
    const size_t left = base + enough / 2;
    regrowth.Restart(left);
    EXPECT_FALSE(regrowth.ShouldHandBack(left));
    EXPECT_FALSE(regrowth.ShouldHandBack(left + enough - 1));
    EXPECT_FALSE(regrowth.ShouldHandBack(left + enough - 1));
    EXPECT_FALSE(regrowth.ShouldHandBack(left + enough * 2));
    EXPECT_TRUE(regrowth.ShouldHandBack(left + enough * 2));
}

} // namespace
} // namespace engine
